import QtQuick
import MobileUi
import Kavelo
import Kavelo.Communications

// A document body as one selectable, read-only text (see MarkdownDocument
// and MarkdownBody for the syntax), with the rules, table bands, bullet
// squares and dividers drawn behind it where its lines are.
Item {
    id: root

    property alias text: layout.text

    implicitHeight: body.implicitHeight

    MarkdownDocument {
        id: layout
        document: body.textDocument
        ink: KavTheme.palette.ink
    }

    Repeater {
        model: layout.decorations

        // MarkdownDecoration.Kind, in its declaration order: rule, band,
        // square, divider.
        delegate: Rectangle {
            required property markdownDecoration modelData
            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            color: modelData.kind === 1 ? KavTheme.palette.surfaceMuted
                 : modelData.kind === 2 ? KavTheme.palette.ink
                 : KavTheme.palette.border
            opacity: modelData.kind === 3 ? 0.2 : 1
        }
    }

    TextEdit {
        id: body
        objectName: "documentBody"
        width: root.width
        readOnly: true
        selectByMouse: true
        selectByKeyboard: true
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        color: KavTheme.palette.ink
        selectionColor: KavColors.accent
        selectedTextColor: KavColors.ink
        Accessible.role: Accessible.StaticText
        Accessible.name: layout.plainText
    }
}
