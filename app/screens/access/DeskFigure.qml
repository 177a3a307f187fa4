import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Access

// One of the desk's figure chips: an icon, the number large and the caption
// small.
BrutalCard {
    id: chip

    property string icon
    property string caption
    property int value

    padding: KavMetrics.spaceM
    Accessible.role: Accessible.StaticText
    Accessible.name: caption + ": " + value

    RowLayout {
        spacing: KavMetrics.spaceS

        KavIcon {
            name: chip.icon
            size: 22
            color: chip.contentColor
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            KavDisplayText {
                text: chip.value
                size: 22
                weight: Font.Black
                color: chip.contentColor
                Accessible.ignored: true
            }
            KavBodyText {
                Layout.fillWidth: true
                text: chip.caption
                size: 11
                color: chip.contentColor
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
    }
}
