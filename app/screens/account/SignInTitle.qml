import QtQuick
import QtQuick.Layouts
import MobileUi

// The large title and muted explanation of a sign-in page.
ColumnLayout {
    id: root

    property string title
    property string text
    property color color: KavTheme.palette.ink

    spacing: KavMetrics.spaceS
    Layout.fillWidth: true

    KavDisplayText {
        Layout.fillWidth: true
        text: root.title
        size: 30
        weight: Font.Black
        color: root.color
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    KavBodyText {
        Layout.fillWidth: true
        visible: root.text !== ""
        text: root.text
        size: 14
        color: root.color
        opacity: 0.65
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        Accessible.name: text
    }
}
