import QtQuick
import MobileUi

// Text in the body style (DM Sans).
Text {
    property int size: 14
    property int weight: Font.Normal
    property real letterSpacing: 0

    font: KavText.body(size, weight, letterSpacing)
    color: KavTheme.palette.ink
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
