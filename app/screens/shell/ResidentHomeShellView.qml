import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Shell

// The residents' home: the top bar with the selected tab's label, its page,
// and the bottom bar with the main tabs and "Más" (on a wide window, a rail
// at the left).
Rectangle {
    id: page

    readonly property ResidentHomeShell shell: ResidentHomeShell {}
    readonly property alias body: body
    readonly property bool wide: KavLayout.isWide(width)

    color: KavTheme.palette.background

    PageTopBar {
        id: bar
        x: rail.width
        width: parent.width - x
        title: page.shell.title
        canGoBack: false
    }
    Loader {
        id: body
        objectName: "shellBody"
        anchors.top: bar.bottom
        anchors.left: rail.right
        anchors.right: parent.right
        anchors.bottom: tabBar.top
    }
    Rectangle {
        id: tabBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !page.wide
        implicitHeight: 64
        height: visible ? implicitHeight : 0
        color: KavTheme.theme.navigationBackground

        Rectangle {
            width: parent.width
            height: 2
            color: KavColors.accent
        }
        RowLayout {
            anchors.fill: parent
            anchors.topMargin: 2
            spacing: 0

            Repeater {
                model: tabBar.visible ? page.shell.tabs : []
                delegate: ResidentTabButton {
                    required property shellTab modelData
                    required property int index

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    tab: modelData
                    onClicked: page.shell.select(index)
                }
            }
        }
    }
    // On a wide window the tabs stand in a rail at the left.
    Rectangle {
        id: rail
        objectName: "tabRail"
        visible: page.wide
        width: visible ? KavLayout.railWidth : 0
        height: parent.height
        color: KavTheme.theme.navigationBackground

        Rectangle {
            anchors.right: parent.right
            width: 2
            height: parent.height
            color: KavColors.accent
        }
        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: 2
            anchors.top: parent.top
            anchors.topMargin: KavMetrics.spaceL
            spacing: KavMetrics.spaceS

            Repeater {
                model: rail.visible ? page.shell.tabs : []
                delegate: ResidentTabButton {
                    required property shellTab modelData
                    required property int index

                    Layout.fillWidth: true
                    implicitHeight: 72
                    tab: modelData
                    onClicked: page.shell.select(index)
                }
            }
        }
    }

    Connections {
        target: page.shell
        function onBodyChanged() {
            body.setSource(page.shell.bodyUrl, page.shell.bodyProperties)
        }
    }
    Component.onCompleted: {
        body.setSource(page.shell.bodyUrl, page.shell.bodyProperties)
        Qt.callLater(page.shell.start)
    }
}
