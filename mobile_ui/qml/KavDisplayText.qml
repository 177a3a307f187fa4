import QtQuick
import MobileUi

// Text in the display style (Space Grotesk); titles use 16 to 24 at weight 900.
Text {
    property int size: 16
    property int weight: Font.ExtraBold

    font: KavText.display(size, weight)
    color: KavTheme.palette.ink
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
