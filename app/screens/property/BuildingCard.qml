import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Property

// One building of the list: its name, address and district, and small
// counters of units, towers (when it has any) and floors. Tapping opens it.
BrutalCard {
    id: card

    required property building entry

    clickable: true
    Accessible.name: entry.name

    ColumnLayout {
        spacing: KavMetrics.spaceXs

        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceS

            KavDisplayText {
                Layout.fillWidth: true
                text: card.entry.name
                size: 17
                weight: Font.ExtraBold
                color: card.contentColor
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
            KavIcon {
                name: "chevron_right"
                size: 22
                color: card.contentColor
            }
        }
        KavBodyText {
            Layout.fillWidth: true
            visible: card.entry.subtitle !== ""
            text: card.entry.subtitle
            size: 12
            color: card.contentColor
            opacity: 0.6
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        RowLayout {
            Layout.topMargin: KavMetrics.spaceXs
            spacing: KavMetrics.spaceM

            BuildingCounter {
                icon: "meeting_room"
                text: card.entry.units + " unidades"
                color: card.contentColor
            }
            BuildingCounter {
                visible: card.entry.towers > 0
                icon: "apartment"
                text: card.entry.towers + " torres"
                color: card.contentColor
            }
            BuildingCounter {
                icon: "layers"
                text: card.entry.floors + " pisos"
                color: card.contentColor
            }
        }
    }
}
