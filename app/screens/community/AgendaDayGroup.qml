import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// One day of the agenda: its caption ("5 de mar") and one card per
// occurrence, in the order received.
ColumnLayout {
    id: group

    required property agendaDay day
    property bool editable: false

    signal editClicked(string eventId)
    signal deleteClicked(string eventId)

    spacing: KavMetrics.spaceS

    KavEyebrowText {
        Layout.fillWidth: true
        text: group.day.caption
        Accessible.name: text
    }
    Repeater {
        model: group.day.occurrences
        delegate: OccurrenceCard {
            required property occurrence modelData
            Layout.fillWidth: true
            entry: modelData
            editable: group.editable
            onEditClicked: group.editClicked(modelData.eventId)
            onDeleteClicked: group.deleteClicked(modelData.eventId)
        }
    }
}
