import QtQuick
import QtQuick.Controls.Basic
import MobileUi

// A drop-down in the kit's look: a square field with the theme's dropdown
// fill and 2-px border, the choice in body 14 semi-bold, and a square list
// under it with the highlighted row in accent. `model`, `textRole`,
// `valueRole`, `currentIndex`, `currentValue` and `activated(index)` are the
// ComboBox's; with no choice (currentIndex -1) it shows `placeholderText`.
// In a KavFormField it takes the label as its accessible name.
ComboBox {
    id: root

    property string placeholderText
    property string formLabel

    readonly property color inkColor: KavTheme.palette.ink

    implicitWidth: 240
    implicitHeight: 48
    leftPadding: KavMetrics.fieldPadding + KavMetrics.borderWidth
    rightPadding: 40
    font: KavText.body(14, Font.DemiBold)
    currentIndex: -1 // nothing chosen until the user or the screen chooses
    displayText: currentIndex < 0 ? placeholderText : currentText

    Accessible.name: formLabel !== "" ? formLabel : placeholderText
    Accessible.description: displayText

    background: Rectangle {
        color: KavTheme.theme.dropdownFill
        border.width: KavMetrics.borderWidth
        border.color: KavTheme.theme.dropdownBorder
    }

    contentItem: Text {
        text: root.displayText
        textFormat: Text.PlainText
        font: root.font
        color: root.inkColor
        opacity: root.currentIndex < 0 ? 0.3 : 1
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        Accessible.ignored: true
    }

    indicator: KavIcon {
        x: root.width - width - 12
        y: (root.height - height) / 2
        name: root.popup.visible ? "expand_less" : "expand_more"
        size: 22
        color: root.inkColor
    }

    // The linter of Qt 6.4 takes the file's ids for unknown names inside a
    // delegate; the runtime resolves them.
    delegate: ItemDelegate {
        id: row
        required property int index

        width: ListView.view ? ListView.view.width : implicitWidth
        height: 44
        // qmllint disable unqualified
        highlighted: root.highlightedIndex === index
        text: root.textAt(index)
        font: root.font
        // qmllint enable unqualified
        leftPadding: KavMetrics.fieldPadding
        Accessible.name: text

        contentItem: Text {
            text: row.text
            textFormat: Text.PlainText
            font: row.font
            color: row.highlighted ? KavColors.ink : KavTheme.palette.ink
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        background: Rectangle {
            color: row.highlighted ? KavColors.accent : "transparent"
        }
    }

    popup: Popup {
        y: root.height - KavMetrics.borderWidth
        width: root.width
        implicitHeight: Math.min(contentItem.implicitHeight + 2 * padding, 300)
        padding: KavMetrics.borderWidth

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
        }
        background: Rectangle {
            color: KavTheme.theme.dropdownFill
            border.width: KavMetrics.borderWidth
            border.color: KavTheme.theme.dropdownBorder
        }
    }
}
