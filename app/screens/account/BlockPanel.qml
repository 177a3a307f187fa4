import QtQuick
import QtQuick.Layouts
import MobileUi

// A blocked company's panel on the sign-in page: the block colour at 8 %
// with a 2-wide border, the icon, the title, the text and the support
// address in that colour. Its content is built the first time it shows.
Rectangle {
    id: root

    property color accent
    property string icon
    property string title
    property string text
    property string supportEmail

    implicitHeight: content.implicitHeight + 2 * 20
    color: Qt.rgba(accent.r, accent.g, accent.b, 0.08)
    border.width: 2
    border.color: accent
    Accessible.role: Accessible.AlertMessage
    Accessible.name: title

    Loader {
        id: content
        x: 20
        y: 20
        width: root.width - 40
        active: root.visible || status === Loader.Ready
        sourceComponent: ColumnLayout {
            spacing: KavMetrics.spaceS

            KavIcon {
                Layout.alignment: Qt.AlignHCenter
                name: root.icon
                size: 40
                color: root.accent
            }
            KavDisplayText {
                Layout.fillWidth: true
                text: root.title
                size: 18
                weight: Font.ExtraBold
                color: root.accent
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                Accessible.name: text
            }
            KavBodyText {
                Layout.fillWidth: true
                text: root.text
                size: 14
                color: root.accent
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                Accessible.name: text
            }
            KavBodyText {
                Layout.fillWidth: true
                text: root.supportEmail
                size: 13
                weight: Font.Bold
                color: root.accent
                horizontalAlignment: Text.AlignHCenter
                Accessible.name: text
            }
        }
    }
}
