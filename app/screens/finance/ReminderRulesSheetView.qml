import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo

// "Reglas de recordatorio": when reminders go out, the rules with their
// switch, and "Nueva regla" opening the form in its place.
KavSheetFrame {
    id: view

    required property string buildingId
    required property var items
    required property QtObject owner
    readonly property ReminderRulesSheet logic: ReminderRulesSheet {
        buildingId: view.buildingId
        items: view.items
        owner: view.owner
    }

    title: "Reglas de recordatorio"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceM

            KavBodyText {
                Layout.fillWidth: true
                text: "Cada regla se evalúa una vez al día y envía el recordatorio a las unidades cuya cuota cae exactamente en el día indicado."
                size: 13
                opacity: 0.75
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            KavBodyText {
                Layout.fillWidth: true
                visible: !view.logic.hasRules
                text: "Sin reglas configuradas todavía."
                size: 14
                opacity: 0.6
                Accessible.name: text
            }
            Repeater {
                model: view.logic.items

                RuleCard {
                    required property reminderRule modelData
                    Layout.fillWidth: true
                    name: modelData.name
                    detail: modelData.detailLine
                    toggleLabel: modelData.toggleLabel
                    active: modelData.isActive
                    onToggleClicked: view.logic.toggle(modelData.id)
                }
            }
            BrutalButton {
                expand: true
                visible: !view.logic.formOpen
                variant: BrutalButtonVariant.Secondary
                icon: "add"
                text: "Nueva regla"
                onClicked: view.logic.openForm()
            }
            ColumnLayout {
                Layout.fillWidth: true
                visible: view.logic.formOpen
                spacing: KavMetrics.spaceM

                KavFormField {
                    Layout.fillWidth: true
                    label: "Nombre"
                    required: true

                    KavTextField {
                        text: view.logic.name
                        onTextChanged: view.logic.name = text
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: KavMetrics.spaceM

                    KavFormField {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 2
                        label: "Cuándo"
                        required: true

                        KavDropdown {
                            model: view.logic.triggerLabels
                            currentIndex: view.logic.triggerIndex
                            onActivated: index => view.logic.triggerIndex = index
                        }
                    }
                    KavFormField {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: "Días"
                        required: true

                        KavTextField {
                            text: view.logic.days
                            inputMethodHints: Qt.ImhDigitsOnly
                            onTextChanged: view.logic.days = text
                        }
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    label: "Canales"
                    required: true

                    Row {
                        spacing: KavMetrics.spaceS

                        KavChip {
                            text: "App"
                            selected: view.logic.appSelected
                            onClicked: view.logic.toggleApp()
                        }
                        KavChip {
                            text: "Correo"
                            selected: view.logic.emailSelected
                            onClicked: view.logic.toggleEmail()
                        }
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    label: "Mensaje"

                    KavTextField {
                        lines: 3
                        text: view.logic.messageTemplate
                        onTextChanged: view.logic.messageTemplate = text
                    }
                }
                KavErrorAlert {
                    Layout.fillWidth: true
                    visible: view.logic.hasError
                    message: view.logic.error
                }
                BrutalButton {
                    expand: true
                    text: "Guardar regla"
                    loading: view.logic.loading
                    onClicked: view.logic.save()
                }
            }
        }
    }
}
