import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// One occurrence of the agenda: the title with "Recurrente" when the event
// repeats, the time ("Todo el día" or HH:mm) with the place when there is
// one, the description when not empty, and for the administrator the edit
// and delete icons.
BrutalCard {
    id: card

    required property occurrence entry
    property bool editable: false

    signal editClicked
    signal deleteClicked

    ColumnLayout {
        spacing: KavMetrics.spaceXs

        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceS

            KavDisplayText {
                Layout.fillWidth: true
                text: card.entry.title
                size: 15
                weight: Font.Bold
                color: card.contentColor
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            StatusBadge {
                visible: card.entry.isRecurring
                text: "Recurrente"
                variant: StatusVariant.Info
            }
            KavIconButton {
                visible: card.editable
                icon: "edit"
                name: "Editar " + card.entry.title
                size: 18
                color: card.contentColor
                onClicked: card.editClicked()
            }
            KavIconButton {
                visible: card.editable
                icon: "delete_outline"
                name: "Eliminar " + card.entry.title
                size: 18
                color: KavColors.error
                onClicked: card.deleteClicked()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceXs

            KavIcon {
                name: "schedule"
                size: 14
                color: card.contentColor
                opacity: 0.7
            }
            KavBodyText {
                text: card.entry.timeText
                size: 12
                weight: Font.DemiBold
                color: card.contentColor
                opacity: 0.7
                Accessible.name: text
            }
            Item {
                visible: card.entry.hasLocation
                Layout.preferredWidth: KavMetrics.spaceS
            }
            KavIcon {
                visible: card.entry.hasLocation
                name: "place"
                size: 14
                color: card.contentColor
                opacity: 0.7
            }
            KavBodyText {
                Layout.fillWidth: true
                visible: card.entry.hasLocation
                text: card.entry.location
                size: 12
                weight: Font.DemiBold
                color: card.contentColor
                opacity: 0.7
                elide: Text.ElideRight
                Accessible.name: text
            }
            Item {
                visible: !card.entry.hasLocation
                Layout.fillWidth: true
            }
        }
        KavBodyText {
            Layout.fillWidth: true
            visible: card.entry.hasDescription
            text: card.entry.description
            size: 13
            color: card.contentColor
            opacity: 0.8
            wrapMode: Text.Wrap
            Accessible.name: text
        }
    }
}
