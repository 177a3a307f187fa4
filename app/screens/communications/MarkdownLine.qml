import QtQuick
import MobileUi
import Kavelo

// One line of a document body as MarkdownBody classified it. Every kind
// with text draws it as selectable, read-only text; the kinds differ in
// font, spacing, indentation and decoration.
Item {
    id: line

    required property markdownBlock block
    // MarkdownBlock.Kind, in its declaration order.
    readonly property int kind: block.kind
    readonly property bool h1: kind === 0
    readonly property bool h2: kind === 1
    readonly property bool h3: kind === 2
    readonly property bool divider: kind === 3
    readonly property bool bullet: kind === 4
    readonly property bool tableRow: kind === 5
    readonly property bool note: kind === 6
    readonly property bool paragraph: kind === 7
    readonly property bool gap: kind === 8
    readonly property bool hasText: !divider && !gap

    readonly property int spaceAbove: h1 ? 4 : h2 ? 16 : h3 ? 10 : tableRow ? 2 : 0
    readonly property int spaceBelow: h1 ? 12 : h2 ? 6 : h3 ? 4 : tableRow ? 2 : (bullet || note || paragraph) ? 3 : 0
    readonly property int indent: bullet ? 16 + 5 + 8 : tableRow ? 8 : 0
    readonly property int rightPad: tableRow ? 8 : 0
    readonly property int padY: tableRow ? 4 : 0
    readonly property int ruleHeight: h1 ? 2 : 0

    implicitHeight: gap ? 8 : divider ? 24
                  : spaceAbove + padY + body.implicitHeight + padY + ruleHeight + spaceBelow

    Rectangle {
        // The shaded band of a table row.
        visible: line.tableRow
        y: line.spaceAbove
        width: parent.width
        height: body.implicitHeight + 2 * line.padY
        color: KavTheme.palette.surfaceMuted
    }

    Rectangle {
        // The square of a bullet, 6 px from the top of its text.
        visible: line.bullet
        x: 16
        y: line.spaceAbove + 6
        width: 5
        height: 5
        color: KavTheme.palette.ink
    }

    TextEdit {
        id: body
        visible: line.hasText
        x: line.indent
        y: line.spaceAbove + line.padY
        width: parent.width - line.indent - line.rightPad
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        textFormat: line.paragraph ? TextEdit.RichText : TextEdit.PlainText
        text: !line.hasText ? "" : line.paragraph ? line.block.paragraphHtml : line.block.text
        color: KavTheme.palette.ink
        selectionColor: KavColors.accent
        selectedTextColor: KavColors.ink
        opacity: line.tableRow ? 0.7 : line.note ? 0.5 : 1
        font: line.h1 ? KavText.display(22, Font.Black)
            : line.h2 ? KavText.display(16, Font.ExtraBold)
            : line.h3 ? KavText.body(14, Font.Bold)
            : line.tableRow ? KavText.body(11)
            : line.note ? KavText.body(12)
            : KavText.body(13)
        Accessible.role: Accessible.StaticText
        Accessible.name: line.block.text
    }

    Rectangle {
        // The rule under a level-1 heading.
        visible: line.h1
        y: body.y + body.implicitHeight
        width: parent.width
        height: 2
        color: KavTheme.palette.border
    }

    Rectangle {
        visible: line.divider
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 1
        color: KavTheme.palette.border
        opacity: 0.2
    }
}
