import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Access

// "Registrar vehículo": the type chips, plate, brand and model side by
// side, colour, the error and the button; once registered, the vehicle's QR
// and "Listo".
KavSheetFrame {
    id: view

    readonly property CreateVehicleSheet logic: CreateVehicleSheet {}

    title: view.logic.hasQr ? "¡Vehículo registrado!" : "Registrar vehículo"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            ColumnLayout {
                Layout.fillWidth: true
                visible: !view.logic.hasQr
                spacing: KavMetrics.spaceL

                KavFormField {
                    Layout.fillWidth: true
                    label: "Tipo"

                    Flow {
                        spacing: KavMetrics.spaceS

                        Repeater {
                            model: view.logic.typeOptions

                            delegate: KavChip {
                                required property chipOption modelData
                                text: modelData.label
                                selected: modelData.selected
                                onClicked: view.logic.chooseType(modelData.value)
                            }
                        }
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    label: "Placa"
                    required: true

                    KavTextField {
                        text: view.logic.plate
                        onTextChanged: view.logic.plate = text
                        inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
                        readOnly: view.logic.loading
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: KavMetrics.spaceM

                    KavFormField {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: "Marca"

                        KavTextField {
                            text: view.logic.brand
                            onTextChanged: view.logic.brand = text
                            readOnly: view.logic.loading
                        }
                    }
                    KavFormField {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: "Modelo"

                        KavTextField {
                            text: view.logic.vehicleModel
                            onTextChanged: view.logic.vehicleModel = text
                            readOnly: view.logic.loading
                        }
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    label: "Color"

                    KavTextField {
                        text: view.logic.color
                        onTextChanged: view.logic.color = text
                        readOnly: view.logic.loading
                    }
                }
                KavErrorAlert {
                    Layout.fillWidth: true
                    visible: view.logic.hasError
                    message: view.logic.error
                }
                BrutalButton {
                    expand: true
                    text: "Registrar vehículo"
                    loading: view.logic.loading
                    enabled: !view.logic.loading
                    onClicked: view.logic.submit()
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                visible: view.logic.hasQr
                spacing: KavMetrics.spaceL

                KavBodyText {
                    Layout.fillWidth: true
                    text: "Este QR identifica tu vehículo en el ingreso"
                    size: 13
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    Accessible.name: text
                }
                VehicleQrView {
                    Layout.fillWidth: true
                    qrDataUrl: view.logic.qrDataUrl
                    plate: view.logic.registeredPlate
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
