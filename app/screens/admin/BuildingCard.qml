import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo

// One building of the list: its name, address and district, and small
// counters of units, towers (when it has any) and floors. Tapping opens it.
BrutalCard {
    id: card

    required property building building

    clickable: true
    Accessible.name: building.name

    ColumnLayout {
        spacing: KavMetrics.spaceXs

        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceS

            KavDisplayText {
                Layout.fillWidth: true
                text: card.building.name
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
            visible: card.building.subtitle !== ""
            text: card.building.subtitle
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
                text: card.building.units + " unidades"
                color: card.contentColor
            }
            BuildingCounter {
                visible: card.building.towers > 0
                icon: "apartment"
                text: card.building.towers + " torres"
                color: card.contentColor
            }
            BuildingCounter {
                icon: "layers"
                text: card.building.floors + " pisos"
                color: card.contentColor
            }
        }
    }
}
