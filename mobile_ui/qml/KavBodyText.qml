import QtQuick
import MobileUi

// Text in the body style (DM Sans). Always plain text: what the backend
// stores (a title, a name) is drawn as typed, never read as markup.
Text {
    property int size: 14
    property int weight: Font.Normal
    property real letterSpacing: 0

    textFormat: Text.PlainText
    font: KavText.body(size, weight, letterSpacing)
    color: KavTheme.palette.ink
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
