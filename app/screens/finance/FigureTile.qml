import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// A figure of a finance summary: a small faint bold label over a large bold
// value, on the card's fill, in the given colour.
BrutalCard {
    id: tile

    property string label
    property string value
    // The tinted fills stay light in dark mode: text on them stays dark.
    readonly property color ink: tile.fill.valid ? KavColors.ink : tile.contentColor
    property color valueColor: tile.ink

    Layout.fillWidth: true
    Accessible.name: tile.label + ": " + tile.value

    ColumnLayout {
        spacing: 2

        KavBodyText {
            Layout.fillWidth: true
            text: tile.label
            size: 12
            weight: Font.Bold
            color: tile.ink
            opacity: 0.6
            elide: Text.ElideRight
        }
        KavDisplayText {
            Layout.fillWidth: true
            text: tile.value
            size: 22
            weight: Font.Black
            color: tile.valueColor
            // A long amount shrinks to fit rather than losing digits.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            Accessible.name: tile.label + ": " + text
        }
    }
}
