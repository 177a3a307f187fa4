import QtQuick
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
        if (!input)
            return
        input.parent = holder
        if ("formLabel" in input)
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
    Item {
        // holds the input, as wide as the field and as high as the input wants
        id: holder
        Layout.fillWidth: true
        implicitWidth: root.input ? root.input.implicitWidth : 0
        implicitHeight: root.input ? root.input.implicitHeight : 0
        Accessible.ignored: true
    }
    Binding {
        target: root.input
        property: "width"
        value: holder.width
    }
    Binding {
        target: root.input
        property: "height"
        value: holder.height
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
