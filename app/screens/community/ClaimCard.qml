import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// One claim of the administrator's list: the priority and status badges,
// the title and "Unidad … · reporter". Tapping opens its detail.
BrutalCard {
    id: card

    required property claim entry

    clickable: true
    Accessible.name: entry.title

    ColumnLayout {
        spacing: KavMetrics.spaceS

        RowLayout {
            spacing: KavMetrics.spaceS

            StatusBadge {
                text: card.entry.priorityLabel
                variant: card.entry.priorityVariant
            }
            StatusBadge {
                text: card.entry.statusLabel
                variant: card.entry.statusVariant
            }
        }
        KavDisplayText {
            Layout.fillWidth: true
            text: card.entry.title
            size: 16
            weight: Font.Bold
            color: card.contentColor
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
        KavBodyText {
            Layout.fillWidth: true
            text: card.entry.subtitle
            size: 13
            color: card.contentColor
            opacity: 0.75
            wrapMode: Text.Wrap
            Accessible.name: text
        }
    }
}
