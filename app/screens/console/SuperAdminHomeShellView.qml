import QtQuick
import MobileUi
import Kavelo
import Kavelo.Console

// The platform administrator's home: the top bar with the menu button and
// the current item's label, the current item's screen, and the drawer.
Rectangle {
    id: page

    readonly property SuperAdminHomeShell shell: SuperAdminHomeShell {}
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
    SuperAdminDrawer {
        id: drawer
        shell: page.shell
    }

    Connections {
        target: page.shell
        function onChanged() {
            // A fresh screen each time an item becomes current.
            body.source = ""
            body.setSource(page.shell.bodyUrl, page.shell.bodyProperties)
        }
    }
    Component.onCompleted: body.setSource(page.shell.bodyUrl, page.shell.bodyProperties)
}
