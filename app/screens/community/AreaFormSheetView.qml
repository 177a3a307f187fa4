import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// "Nueva área común" / "Editar área": name, description, capacity and cost
// side by side, the approval switch, the error and "Guardar".
KavSheetFrame {
    id: view

    required property string buildingId
    property var area: null
    readonly property AreaFormSheet logic: AreaFormSheet {
        buildingId: view.buildingId
        area: view.area
    }

    title: view.logic.title
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            KavFormField {
                Layout.fillWidth: true
                label: "Nombre"
                required: true

                KavTextField {
                    text: view.logic.name
                    onTextChanged: view.logic.name = text
                    readOnly: view.logic.loading
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Descripción"

                KavTextField {
                    lines: 2
                    text: view.logic.description
                    onTextChanged: view.logic.description = text
                    readOnly: view.logic.loading
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: KavMetrics.spaceM

                KavFormField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: "Capacidad"

                    KavTextField {
                        text: view.logic.capacity
                        onTextChanged: view.logic.capacity = text
                        inputMethodHints: Qt.ImhDigitsOnly
                        readOnly: view.logic.loading
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: "Costo (S/)"

                    KavTextField {
                        text: view.logic.cost
                        onTextChanged: view.logic.cost = text
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        readOnly: view.logic.loading
                    }
                }
            }
            KavSwitch {
                Layout.fillWidth: true
                text: "Requiere aprobación"
                checked: view.logic.requiresApproval
                enabled: !view.logic.loading
                onToggled: checked => view.logic.requiresApproval = checked
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: view.logic.hasError
                message: view.logic.error
            }
            BrutalButton {
                expand: true
                text: "Guardar"
                loading: view.logic.loading
                enabled: !view.logic.loading
                onClicked: view.logic.submit()
            }
        }
    }
}
