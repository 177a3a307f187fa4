import QtQuick
import QtQuick.Layouts
import MobileUi

// A small count card: an icon, the count in large bold figures and a
// label (the alert types, the vehicle types). Read as "label: count".
BrutalCard {
    id: tile

    property string icon
    property string label
    property int count

    padding: KavMetrics.spaceS
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + count

    ColumnLayout {
        spacing: 0

        KavIcon {
            name: tile.icon
            size: 18
            color: tile.contentColor
        }
        KavDisplayText {
            text: tile.count
            size: 20
            weight: Font.Black
            color: tile.contentColor
            Accessible.ignored: true
        }
        KavBodyText {
            Layout.fillWidth: true
            text: tile.label
            size: 11
            color: tile.contentColor
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}
