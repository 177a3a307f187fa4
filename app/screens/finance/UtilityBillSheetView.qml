import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// "Recibo general del período": amount, consumption, the bill's photo from
// the gallery, the error and "Guardar".
KavSheetFrame {
    id: view

    required property string buildingId
    required property string serviceId
    required property int month
    required property int year
    required property string amount
    required property string consumption
    readonly property UtilityBillSheet logic: UtilityBillSheet {
        buildingId: view.buildingId
        serviceId: view.serviceId
        month: view.month
        year: view.year
        Component.onCompleted: {
            amount = view.amount
            consumption = view.consumption
        }
    }

    title: "Recibo general del período"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            KavFormField {
                Layout.fillWidth: true
                label: "Importe total (S/)"
                required: true

                KavTextField {
                    text: view.logic.amount
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    onTextChanged: view.logic.amount = text
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Consumo total (opcional)"

                KavTextField {
                    text: view.logic.consumption
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    onTextChanged: view.logic.consumption = text
                }
            }
            BrutalButton {
                expand: true
                variant: BrutalButtonVariant.Secondary
                icon: "receipt_long"
                text: view.logic.photoLabel
                loading: view.logic.uploading
                enabled: !view.logic.loading
                onClicked: view.logic.attachPhoto()
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: view.logic.hasError
                message: view.logic.error
            }
            BrutalButton {
                expand: true
                text: "Guardar"
                loading: view.logic.saving
                enabled: !view.logic.loading
                onClicked: view.logic.save()
            }
        }
    }
}
