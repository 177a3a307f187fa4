import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Parcels

// "Registrar paquete": the unit, the carrier chips (and the typed carrier
// for "Otro"), the description, the photo box, the error and the button.
KavSheetFrame {
    id: view

    required property string buildingId
    readonly property RegisterParcelSheet logic: RegisterParcelSheet {
        buildingId: view.buildingId
        Component.onCompleted: open()
    }

    title: "Registrar paquete"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            KavFormField {
                Layout.fillWidth: true
                label: "Unidad"
                required: true

                KavDropdown {
                    model: view.logic.unitNumbers
                    currentIndex: view.logic.unitIndex
                    enabled: !view.logic.unitsLoading
                    onActivated: index => view.logic.unitIndex = index
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Empresa de envío"
                required: true

                Flow {
                    spacing: KavMetrics.spaceS

                    Repeater {
                        model: view.logic.carrierOptions

                        delegate: KavChip {
                            required property chipOption modelData
                            text: modelData.label
                            selected: modelData.selected
                            onClicked: view.logic.chooseCarrier(modelData.value)
                        }
                    }
                }
            }
            KavFormField {
                Layout.fillWidth: true
                visible: view.logic.showOtherCarrier
                label: "¿Cuál empresa?"
                required: true

                KavTextField {
                    text: view.logic.otherCarrier
                    placeholderText: "Nombre de la empresa"
                    onTextChanged: view.logic.otherCarrier = text
                    readOnly: view.logic.loading
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Descripción"

                KavTextField {
                    text: view.logic.description
                    placeholderText: "Caja mediana, sobre, bolsa..."
                    onTextChanged: view.logic.description = text
                    readOnly: view.logic.loading
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Foto del paquete"

                Rectangle {
                    implicitHeight: 120
                    color: KavTheme.palette.surfaceMuted
                    border.color: KavTheme.palette.border
                    border.width: KavMetrics.borderWidth
                    Accessible.role: Accessible.Button
                    Accessible.name: "Foto del paquete"
                    Accessible.onPressAction: view.logic.pickPhoto()

                    ColumnLayout {
                        anchors.centerIn: parent
                        visible: !view.logic.hasPhoto && !view.logic.uploading
                        spacing: KavMetrics.spaceXs

                        KavIcon {
                            Layout.alignment: Qt.AlignHCenter
                            name: "photo_camera"
                            size: 32
                        }
                        KavBodyText {
                            text: "Toca para tomar una foto (opcional)"
                            size: 13
                            opacity: 0.7
                        }
                    }
                    KavSpinner {
                        anchors.centerIn: parent
                        visible: view.logic.uploading
                    }
                    Image {
                        anchors.centerIn: parent
                        width: parent.width - 2 * KavMetrics.spaceS
                        height: 110
                        visible: view.logic.hasPhoto && !view.logic.uploading
                        source: view.logic.photoUrl
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: !view.logic.uploading
                        onClicked: view.logic.pickPhoto()
                    }
                }
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: view.logic.hasError
                message: view.logic.error
            }
            BrutalButton {
                expand: true
                text: "Registrar paquete"
                loading: view.logic.saving
                enabled: !view.logic.loading
                onClicked: view.logic.submit()
            }
        }
    }
}
