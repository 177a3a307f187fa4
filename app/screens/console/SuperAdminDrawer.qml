import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console
import Kavelo.Shell

// The platform administrator's side drawer: the dark header with the
// "SUPER ADMIN" badge, name and e-mail, the console's items, the theme
// switch, the company switch and sign-out.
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

    contentItem: ColumnLayout {
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: header.implicitHeight + 2 * 20
            color: "#0A0A0A"

            ColumnLayout {
                id: header
                x: 20
                y: 20
                width: parent.width - 40
                spacing: 6

                Rectangle {
                    implicitWidth: badge.implicitWidth + 12
                    implicitHeight: badge.implicitHeight + 6
                    color: KavColors.accent

                    KavBodyText {
                        id: badge
                        anchors.centerIn: parent
                        text: "SUPER ADMIN"
                        size: 11
                        weight: Font.Black
                        letterSpacing: 1
                        color: KavColors.ink
                        Accessible.name: text
                    }
                }
                KavDisplayText {
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    text: drawer.shell.userName
                    size: 17
                    weight: Font.Bold
                    color: KavColors.white
                    elide: Text.ElideRight
                    Accessible.name: text
                }
                KavBodyText {
                    Layout.fillWidth: true
                    text: drawer.shell.userEmail
                    size: 13
                    color: Qt.rgba(1, 1, 1, 0.4)
                    elide: Text.ElideRight
                    Accessible.name: text
                }
            }
        }

        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            topMargin: KavMetrics.spaceS
            model: drawer.shell.drawerRows
            delegate: SuperAdminDrawerTile {
                required property drawerRow modelData
                width: ListView.view.width
                row: modelData
                onClicked: drawer.shell.activate(modelData.key)
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: KavTheme.theme.divider
        }
        DrawerAction {
            Layout.fillWidth: true
            Layout.margins: KavMetrics.spaceS
            icon: drawer.shell.themeIcon
            text: drawer.shell.themeLabel
            onClicked: drawer.shell.toggleTheme()
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: KavTheme.theme.divider
            visible: drawer.shell.canSwitchCompany
        }
        DrawerAction {
            Layout.fillWidth: true
            Layout.margins: KavMetrics.spaceS
            visible: drawer.shell.canSwitchCompany
            icon: "swap_horiz"
            text: "Cambiar empresa"
            onClicked: drawer.shell.switchCompany()
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: KavTheme.theme.divider
        }
        DrawerAction {
            Layout.fillWidth: true
            Layout.margins: KavMetrics.spaceS
            icon: "logout"
            text: "Cerrar sesión"
            tint: "#B91C1C"
            onClicked: drawer.shell.logout()
        }
    }
}
