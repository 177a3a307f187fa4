import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Shell

// The administrators' home: the top bar with the menu button and the active
// item's label, the active item's page, and the drawer.
Rectangle {
    id: page

    readonly property AdminHomeShell shell: AdminHomeShell {}
    readonly property alias drawer: drawer
    readonly property alias body: body

    color: KavTheme.palette.background

    PageTopBar {
        id: bar
        width: parent.width
        title: page.shell.title
        leadingIcon: "menu"
        leadingName: "Menú"
        onBack: drawer.open()
    }
    Loader {
        id: body
        objectName: "shellBody"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
    AdminDrawer {
        id: drawer
        shell: page.shell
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
