import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import MobileUi

// A labelled input: the caption (with " *" when required), the input given as
// the child, and the error text under it. The input fills the width and,
// when it declares `formLabel` (as KavTextField does), receives the label as
// its accessible name.
ColumnLayout {
    id: root

    property string label
    property bool required: false
    property string errorText
    default property Item input

    spacing: 0

    onInputChanged: {
        if (input && "formLabel" in input)
            input["formLabel"] = Qt.binding(() => root.label)
    }

    Row {
        Layout.fillWidth: true
        Layout.bottomMargin: 6

        KavEyebrowText {
            text: root.label
            Accessible.ignored: true
        }
        KavEyebrowText {
            visible: root.required
            text: " *"
            color: KavColors.error
            Accessible.ignored: true
        }
    }
    Control {
        Layout.fillWidth: true
        padding: 0
        contentItem: root.input
        background: null
        Accessible.ignored: true
    }
    KavBodyText {
        Layout.fillWidth: true
        Layout.topMargin: 4
        visible: root.errorText !== ""
        text: root.errorText
        size: 11
        weight: Font.Bold
        color: KavColors.error
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
    }
}
