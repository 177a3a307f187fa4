import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// One of the resident's bookings: the area beside the status, then the day
// and the hours.
BrutalCard {
    id: card

    required property residentBooking entry

    ColumnLayout {
        spacing: KavMetrics.spaceS

        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceS

            KavDisplayText {
                Layout.fillWidth: true
                text: card.entry.areaName
                size: 16
                weight: Font.Bold
                color: card.contentColor
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            StatusBadge {
                text: card.entry.statusLabel
                variant: card.entry.statusVariant
            }
        }
        KavBodyText {
            Layout.fillWidth: true
            text: card.entry.whenText
            size: 13
            color: card.contentColor
            opacity: 0.75
            Accessible.name: text
        }
    }
}
