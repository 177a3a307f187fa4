import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console

// A feedback report: its type and status, the title and two lines of the
// description.
BrutalCard {
    id: card

    required property feedbackItem item

    clickable: true
    Accessible.name: card.item.title

    ColumnLayout {
        spacing: KavMetrics.spaceS

        RowLayout {
            spacing: KavMetrics.spaceS

            StatusBadge {
                text: card.item.typeLabel
                variant: card.item.typeVariant
            }
            StatusBadge {
                text: card.item.statusLabel
                variant: card.item.statusVariant
            }
        }
        KavBodyText {
            Layout.fillWidth: true
            text: card.item.title
            size: 15
            weight: Font.Bold
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        KavBodyText {
            Layout.fillWidth: true
            text: card.item.description
            size: 13
            opacity: 0.7
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Accessible.name: text
        }
    }
}
