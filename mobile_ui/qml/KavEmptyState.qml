import QtQuick
import QtQuick.Layouts
import MobileUi

// What a list shows when it has nothing: an emoji in a square, a title and a
// short message, centred.
ColumnLayout {
    id: root

    property string icon // an emoji, such as "📢"
    property string title
    property string message

    spacing: 0
    Accessible.role: Accessible.StaticText
    Accessible.name: message !== "" ? title + ". " + message : title

    KavBox {
        Layout.topMargin: 48
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 64
        Layout.preferredHeight: 64
        fill: KavTheme.palette.surfaceMuted

        Text {
            anchors.centerIn: parent
            text: root.icon
            font.pixelSize: 26
            Accessible.ignored: true
        }
    }
    KavDisplayText {
        Layout.topMargin: 16
        Layout.fillWidth: true
        text: root.title
        size: 16
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
    KavBodyText {
        Layout.topMargin: 4
        Layout.bottomMargin: 48
        Layout.fillWidth: true
        text: root.message
        size: 13
        opacity: 0.6
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
}
