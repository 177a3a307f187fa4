import QtQuick
import QtQuick.Layouts
import MobileUi

// A page's top bar in the theme's app-bar look: the title and, when
// `backVisible`, a back arrow that emits back().
Rectangle {
    id: root

    property string title
    property bool backVisible: false

    signal back

    implicitHeight: 56
    color: KavTheme.theme.appBarBackground

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: root.backVisible ? 4 : KavMetrics.pagePadding
        anchors.rightMargin: KavMetrics.pagePadding
        spacing: 4

        KavIconButton {
            visible: root.backVisible
            icon: "arrow_back"
            name: "Volver"
            color: KavTheme.theme.appBarForeground
            onClicked: root.back()
        }
        Text {
            Layout.fillWidth: true
            text: root.title
            font: KavTheme.theme.appBarTitleFont
            color: KavTheme.theme.appBarForeground
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: KavMetrics.borderWidth
        color: KavTheme.palette.border
    }
}
