import QtQuick
import MobileUi
import Kavelo
import Kavelo.Shell

// The administrators' home: the top bar with the menu button and the active
// item's label, the active item's page, and the drawer (on a wide window,
// the navigation panel at the left).
ShellFrame {
    id: page

    readonly property AdminHomeShell shell: AdminHomeShell {}
    readonly property alias drawer: drawer

    title: shell.title
    navigation: Component {
        AdminNavPanel {
            shell: page.shell
        }
    }
    onMenuRequested: drawer.open()
    onWideChanged: if (wide) drawer.close()

    AdminDrawer {
        id: drawer
        shell: page.shell
        interactive: !page.wide
    }

    Connections {
        target: page.shell
        function onBodyChanged() {
            page.body.setSource(page.shell.bodyUrl, page.shell.bodyProperties)
        }
    }
    Component.onCompleted: {
        page.body.setSource(page.shell.bodyUrl, page.shell.bodyProperties)
        Qt.callLater(page.shell.start)
    }
}
