import QtQuick
import MobileUi

// Text in the display style (Space Grotesk); titles use 16 to 24 at weight 900.
// Always plain text, like KavBodyText.
Text {
    property int size: 16
    property int weight: Font.ExtraBold

    textFormat: Text.PlainText
    font: KavText.display(size, weight)
    color: KavTheme.palette.ink
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
