import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Parcels

// "Entregar paquete": the code field with "Entregar" and "Escanear QR";
// opened for one parcel, also the receiver's name with "Confirmar entrega";
// the error; once handed over, the parcel and "Listo".
KavSheetFrame {
    id: view

    required property string buildingId
    property string parcelId
    property string parcelTitle
    readonly property ParcelPickupSheet logic: ParcelPickupSheet {
        buildingId: view.buildingId
        parcelId: view.parcelId
        parcelTitle: view.parcelTitle
    }

    title: view.logic.delivered ? "¡Paquete entregado!" : "Entregar paquete"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            ColumnLayout {
                Layout.fillWidth: true
                visible: !view.logic.delivered
                spacing: KavMetrics.spaceL

                KavBodyText {
                    Layout.fillWidth: true
                    visible: view.logic.forParcel
                    text: view.logic.parcelTitle
                    size: 15
                    weight: Font.Bold
                    wrapMode: Text.Wrap
                    Accessible.name: text
                }
                KavFormField {
                    Layout.fillWidth: true
                    label: "Código de retiro"

                    KavTextField {
                        text: view.logic.code
                        placeholderText: "6 dígitos"
                        onTextChanged: view.logic.code = text
                        inputMethodHints: Qt.ImhDigitsOnly
                        enterKeyType: Qt.EnterKeyDone
                        readOnly: view.logic.loading
                        onSubmitted: view.logic.submitCode()
                    }
                }
                BrutalButton {
                    expand: true
                    text: "Entregar"
                    icon: "outbox"
                    loading: view.logic.loading
                    enabled: !view.logic.loading
                    onClicked: view.logic.submitCode()
                }
                BrutalButton {
                    expand: true
                    text: "Escanear QR"
                    icon: "qr_code_scanner"
                    variant: BrutalButtonVariant.Secondary
                    enabled: !view.logic.loading
                    onClicked: view.logic.scan()
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    visible: view.logic.forParcel
                    spacing: KavMetrics.spaceM

                    KavBodyText {
                        Layout.fillWidth: true
                        text: "¿El residente no tiene su teléfono? Confirma el nombre de quien recibe."
                        size: 13
                        opacity: 0.7
                        wrapMode: Text.Wrap
                        Accessible.name: text
                    }
                    KavFormField {
                        Layout.fillWidth: true
                        label: "Nombre de quien recibe"

                        KavTextField {
                            text: view.logic.receivedBy
                            onTextChanged: view.logic.receivedBy = text
                            readOnly: view.logic.loading
                        }
                    }
                    BrutalButton {
                        expand: true
                        text: "Confirmar entrega"
                        icon: "check"
                        variant: BrutalButtonVariant.Secondary
                        enabled: !view.logic.loading
                        onClicked: view.logic.submitName()
                    }
                }
                KavErrorAlert {
                    Layout.fillWidth: true
                    visible: view.logic.hasError
                    message: view.logic.error
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                visible: view.logic.delivered
                spacing: KavMetrics.spaceL

                ParcelCard {
                    Layout.fillWidth: true
                    entry: view.logic.parcel
                }
                BrutalButton {
                    expand: true
                    text: "Listo"
                    onClicked: view.logic.done()
                }
            }
        }
    }
}
