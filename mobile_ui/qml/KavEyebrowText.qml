import QtQuick
import MobileUi

// Small capitalised caption (callers pass upper-case text such as "URL DE LA API").
Text {
    textFormat: Text.PlainText
    font: KavText.eyebrow()
    color: KavTheme.palette.ink
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
