import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// One of the resident's claims: the type and status badges and the title.
// Tapping opens its detail.
BrutalCard {
    id: card

    required property residentClaim entry

    clickable: true
    Accessible.name: entry.title

    ColumnLayout {
        spacing: KavMetrics.spaceS

        RowLayout {
            spacing: KavMetrics.spaceS

            StatusBadge {
                text: card.entry.typeLabel
                variant: StatusVariant.Neutral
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
    }
}
