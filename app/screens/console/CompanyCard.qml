import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console

// A company of the console list: name and status, its address, then the
// plan, the buildings and the users.
BrutalCard {
    id: card

    required property company entry

    clickable: true
    Accessible.name: card.entry.name

    ColumnLayout {
        spacing: KavMetrics.spaceS

        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceS

            KavBodyText {
                Layout.fillWidth: true
                text: card.entry.name
                size: 16
                weight: Font.Bold
                elide: Text.ElideRight
                Accessible.name: text
            }
            StatusBadge {
                text: card.entry.statusLabel
                variant: card.entry.statusVariant
            }
        }
        KavBodyText {
            Layout.fillWidth: true
            text: card.entry.address
            size: 13
            opacity: 0.6
            elide: Text.ElideRight
            Accessible.name: text
        }
        RowLayout {
            spacing: KavMetrics.spaceM

            StatusBadge {
                text: card.entry.planLabel
                variant: card.entry.planVariant
            }
            KavIcon {
                name: "apartment"
                size: 18
                opacity: 0.7
            }
            KavBodyText {
                text: card.entry.buildingCount
                weight: Font.Bold
                Accessible.name: card.entry.buildingCount + " edificios"
            }
            KavIcon {
                name: "group"
                size: 18
                opacity: 0.7
            }
            KavBodyText {
                text: card.entry.userCount
                weight: Font.Bold
                Accessible.name: card.entry.userCount + " usuarios"
            }
        }
    }
}
