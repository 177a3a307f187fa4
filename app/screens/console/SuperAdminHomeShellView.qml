import QtQuick
import MobileUi
import Kavelo
import Kavelo.Console

// The platform administrator's home: the top bar with the menu button and
// the current item's label, the current item's screen, and the drawer (on a
// wide window, the navigation panel at the left).
ShellFrame {
    id: page

    readonly property SuperAdminHomeShell shell: SuperAdminHomeShell {}
    readonly property alias drawer: drawer

    title: shell.title
    navigation: Component {
        SuperAdminNavPanel {
            shell: page.shell
        }
    }
    onMenuRequested: drawer.open()
    onWideChanged: if (wide) drawer.close()

    SuperAdminDrawer {
        id: drawer
        shell: page.shell
        interactive: !page.wide
    }

    Connections {
        target: page.shell
        function onChanged() {
            // A fresh screen each time an item becomes current.
            page.body.source = ""
            page.body.setSource(page.shell.bodyUrl, page.shell.bodyProperties)
        }
    }
    Component.onCompleted: page.body.setSource(page.shell.bodyUrl, page.shell.bodyProperties)
}
