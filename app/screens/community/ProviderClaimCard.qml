import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// One claim assigned to the provider: the status (his words), the title and
// the unit. Tapping opens the provider sheet.
BrutalCard {
    id: card

    required property claim entry

    clickable: true
    Accessible.name: entry.title

    ColumnLayout {
        spacing: KavMetrics.spaceS

        StatusBadge {
            text: card.entry.providerStatusLabel
            variant: card.entry.statusVariant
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
            visible: card.entry.unitText !== ""
            text: card.entry.unitText
            size: 13
            color: card.contentColor
            opacity: 0.75
            Accessible.name: text
        }
    }
}
