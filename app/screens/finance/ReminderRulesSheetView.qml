import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// "Reglas de recordatorio": when reminders go out, the rules with their
// switch, and the form of a new rule: when and how many days, the channels
// and the message.
RulesSheetFrame {
    id: view

    required property string buildingId
    required property var items
    required property QtObject owner
    readonly property ReminderRulesSheet reminder: ReminderRulesSheet {
        buildingId: view.buildingId
        items: view.items
        owner: view.owner
    }

    logic: view.reminder
    title: "Reglas de recordatorio"
    intro: "Cada regla se evalúa una vez al día y envía el recordatorio a las unidades cuya cuota cae exactamente en el día indicado."

    RowLayout {
        Layout.fillWidth: true
        spacing: KavMetrics.spaceM

        KavFormField {
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            label: "Cuándo"
            required: true

            KavDropdown {
                model: view.reminder.triggerLabels
                currentIndex: view.reminder.triggerIndex
                onActivated: index => view.reminder.triggerIndex = index
            }
        }
        KavFormField {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "Días"
            required: true

            KavTextField {
                text: view.reminder.days
                inputMethodHints: Qt.ImhDigitsOnly
                onTextChanged: view.reminder.days = text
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
                selected: view.reminder.appSelected
                onClicked: view.reminder.toggleApp()
            }
            KavChip {
                text: "Correo"
                selected: view.reminder.emailSelected
                onClicked: view.reminder.toggleEmail()
            }
        }
    }
    KavFormField {
        Layout.fillWidth: true
        label: "Mensaje"

        KavTextField {
            lines: 3
            text: view.reminder.messageTemplate
            onTextChanged: view.reminder.messageTemplate = text
        }
    }
}
