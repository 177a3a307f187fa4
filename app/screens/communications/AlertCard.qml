import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Communications

// One alert of the list: the type icon, the badge with the type's label,
// the time, the title, the message and the bin button.
BrutalCard {
    id: card

    required property alert entry

    signal deleteClicked

    RowLayout {
        spacing: KavMetrics.spaceM

        KavIcon {
            Layout.alignment: Qt.AlignTop
            name: card.entry.typeIcon
            size: 26
            color: card.contentColor
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceXs

            RowLayout {
                Layout.fillWidth: true
                spacing: KavMetrics.spaceS

                StatusBadge {
                    text: card.entry.typeLabel
                    variant: card.entry.badgeVariant
                }
                KavBodyText {
                    Layout.fillWidth: true
                    text: card.entry.timeText
                    size: 11
                    color: card.contentColor
                    opacity: 0.6
                    Accessible.name: text
                }
            }
            KavDisplayText {
                Layout.fillWidth: true
                text: card.entry.title
                size: 15
                weight: Font.Bold
                color: card.contentColor
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            KavBodyText {
                Layout.fillWidth: true
                text: card.entry.message
                size: 13
                color: card.contentColor
                opacity: 0.8
                wrapMode: Text.Wrap
                Accessible.name: text
            }
        }
        KavIconButton {
            Layout.alignment: Qt.AlignTop
            icon: "delete_outline"
            name: "Eliminar alerta"
            color: KavColors.error
            onClicked: card.deleteClicked()
        }
    }
}
