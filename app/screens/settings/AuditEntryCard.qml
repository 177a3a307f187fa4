import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Settings

// One audit entry: the action's badge beside the kind of record, the author
// and the time, then one line per changed field: old → new.
BrutalCard {
    id: card

    required property auditEntry entry

    Accessible.name: entry.actionLabel + " " + entry.kindLabel

    // A piece of a change line: its text escaped, in the ink faded over the
    // card's surface to `alpha`.
    function part(text, alpha, bold) {
        const ink = KavTheme.palette.ink
        const shade = Qt.tint(KavTheme.palette.surface, Qt.rgba(ink.r, ink.g, ink.b, alpha))
        const escaped = text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        const body = bold ? "<b>" + escaped + "</b>" : escaped
        return "<font color=\"" + shade.toString() + "\">" + body + "</font>"
    }

    ColumnLayout {
        spacing: 6

        RowLayout {
            spacing: KavMetrics.spaceS

            Rectangle {
                implicitWidth: badge.implicitWidth + 12
                implicitHeight: badge.implicitHeight + 6
                color: Qt.rgba(card.entry.actionColor.r, card.entry.actionColor.g, card.entry.actionColor.b, 0.08)
                border.width: 1
                border.color: card.entry.actionColor

                KavBodyText {
                    id: badge
                    anchors.centerIn: parent
                    text: card.entry.actionLabel.toUpperCase()
                    size: 9
                    weight: Font.ExtraBold
                    letterSpacing: 1
                    color: card.entry.actionColor
                }
            }
            KavBodyText {
                Layout.fillWidth: true
                text: card.entry.kindLabel
                size: 14
                weight: Font.ExtraBold
                elide: Text.ElideRight
            }
        }
        KavBodyText {
            Layout.fillWidth: true
            text: card.entry.metaText
            size: 12
            opacity: 0.5
            wrapMode: Text.Wrap
        }
        Repeater {
            model: card.entry.changeLines

            // field: (60 % ink) old (40 %) → (30 %) new (bold), as one
            // wrapping line.
            delegate: Text {
                required property var modelData
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                font: KavText.body(12, Font.Normal)
                color: KavTheme.palette.ink
                text: card.part(modelData.field + ": ", 0.6, true) + card.part(modelData.oldText, 0.4, false)
                      + card.part(" → ", 0.3, false) + card.part(modelData.newText, 1, true)
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.field + ": " + modelData.oldText + " → " + modelData.newText
            }
        }
    }
}
