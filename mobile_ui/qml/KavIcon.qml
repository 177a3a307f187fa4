import QtQuick
import MobileUi

// A Material icon by its ligature name ("visibility", "apartment", "public").
// Decorative: the control that holds it carries the accessible name.
Text {
    property string name
    property int size: KavMetrics.iconSize

    text: name
    font: KavText.icon(size)
    color: KavTheme.palette.ink
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
