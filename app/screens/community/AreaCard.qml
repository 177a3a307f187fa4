import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// One common area: its name, description, badges (capacity, cost, approval)
// and the edit and delete icons.
BrutalCard {
    id: card

    required property commonArea entry

    signal editClicked
    signal deleteClicked

    RowLayout {
        spacing: KavMetrics.spaceS

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: KavMetrics.spaceS

            KavDisplayText {
                Layout.fillWidth: true
                text: card.entry.name
                size: 16
                weight: Font.Bold
                color: card.contentColor
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            KavBodyText {
                Layout.fillWidth: true
                visible: card.entry.hasDescription
                text: card.entry.description
                size: 13
                color: card.contentColor
                opacity: 0.75
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            BadgeRow {
                Layout.fillWidth: true
                badges: card.entry.badges
            }
        }
        KavIconButton {
            Layout.alignment: Qt.AlignTop
            icon: "edit"
            name: "Editar " + card.entry.name
            color: card.contentColor
            onClicked: card.editClicked()
        }
        KavIconButton {
            Layout.alignment: Qt.AlignTop
            icon: "delete_outline"
            name: "Eliminar " + card.entry.name
            color: KavColors.error
            onClicked: card.deleteClicked()
        }
    }
}
