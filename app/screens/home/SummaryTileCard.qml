import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Home

// One tile of "MI RESUMEN": a small icon and the label over the value on
// one line. An alert tile (a debt above zero) takes the error colours.
BrutalCard {
    id: root

    property summaryTile tile
    readonly property color textColor: tile.alert ? KavColors.error : KavTheme.palette.ink

    fill: tile.alert ? KavColors.errorFill : KavTheme.palette.surface
    padding: 14
    Accessible.name: tile.label + ": " + tile.value

    ColumnLayout {
        spacing: 8

        // The label may take two lines; the value sits at the bottom.
        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            KavIcon {
                Layout.alignment: Qt.AlignTop
                name: root.tile.icon
                size: 16
                color: root.textColor
            }
            KavEyebrowText {
                Layout.fillWidth: true
                text: root.tile.label
                color: root.textColor
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
        Item {
            Layout.fillHeight: true
        }
        KavDisplayText {
            Layout.fillWidth: true
            text: root.tile.value
            size: 15
            weight: Font.ExtraBold
            color: root.textColor
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.name: root.tile.label + ": " + root.tile.value
        }
    }
}
