import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console
import Kavelo.Shell

// The platform administrator's side drawer on a phone, holding the
// navigation panel.
Drawer {
    id: drawer

    required property SuperAdminHomeShell shell

    parent: Overlay.overlay
    width: Math.min(parent ? parent.width * 0.84 : 320, 320)
    height: parent ? parent.height : 0
    edge: Qt.LeftEdge
    padding: 0

    background: Rectangle {
        color: KavTheme.theme.drawerBackground
        Rectangle {
            anchors.right: parent.right
            width: KavMetrics.borderWidth
            height: parent.height
            color: KavTheme.palette.border
        }
    }

    Connections {
        target: drawer.shell
        function onCloseDrawerRequested() {
            drawer.close()
        }
    }

    contentItem: SuperAdminNavPanel {
        shell: drawer.shell
    }
}
