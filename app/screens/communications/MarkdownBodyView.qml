import QtQuick
import MobileUi
import Kavelo

// A document body drawn line by line (see MarkdownBody for the syntax).
Column {
    id: root

    property alias text: parser.text

    MarkdownBody {
        id: parser
    }

    Repeater {
        model: parser.blocks

        MarkdownLine {
            required property markdownBlock modelData
            width: root.width
            block: modelData
        }
    }
}
