pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Property

// "Nueva unidad": number, floor, type and status chips, optional square
// metres, the error and "Crear unidad". Scrolls, and keeps its fields above
// the keyboard.
KavSheetFrame {
    id: view

    required property string buildingId
    required property var floors

    readonly property CreateUnitSheet logic: CreateUnitSheet {
        buildingId: view.buildingId
        floors: view.floors
    }

    title: "Nueva unidad"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            KavFormField {
                Layout.fillWidth: true
                label: "Número"
                required: true

                KavTextField {
                    text: view.logic.number
                    onTextChanged: view.logic.number = text
                    placeholderText: "5B"
                    readOnly: view.logic.sending
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Piso"
                required: true

                KavDropdown {
                    model: view.logic.floorLabels
                    currentIndex: view.logic.floorIndex
                    onActivated: index => view.logic.floorIndex = index
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Tipo"

                Flow {
                    spacing: KavMetrics.spaceS

                    Repeater {
                        model: view.logic.typeChips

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
                label: "Estado"

                Flow {
                    spacing: KavMetrics.spaceS

                    Repeater {
                        model: view.logic.statusChips

                        delegate: KavChip {
                            required property chipOption modelData
                            text: modelData.label
                            selected: modelData.selected
                            onClicked: view.logic.chooseStatus(modelData.value)
                        }
                    }
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Metros cuadrados (opcional)"

                KavTextField {
                    text: view.logic.sqMeters
                    onTextChanged: view.logic.sqMeters = text
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    readOnly: view.logic.sending
                }
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: view.logic.hasError
                message: view.logic.error
            }
            BrutalButton {
                expand: true
                text: "Crear unidad"
                loading: view.logic.sending
                enabled: !view.logic.sending
                onClicked: view.logic.submit()
            }
        }
    }
}
