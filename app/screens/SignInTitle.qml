import QtQuick
import QtQuick.Layouts
import MobileUi

// The large centred title of a sign-in page over its muted explanation.
ColumnLayout {
    id: root

    property string title
    property string explanation

    Layout.fillWidth: true
    spacing: KavMetrics.spaceS

    KavDisplayText {
        Layout.fillWidth: true
        text: root.title
        size: 28
        weight: Font.Black
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    KavBodyText {
        Layout.fillWidth: true
        visible: root.explanation !== ""
        text: root.explanation
        size: 14
        opacity: 0.6
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Accessible.name: text
    }
}
