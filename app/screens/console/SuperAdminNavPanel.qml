import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console
import Kavelo.Shell

// What the platform administrator navigates with: the dark header with the
// "SUPER ADMIN" badge, name and e-mail, the console's items, the theme
// switch, the company switch and sign-out. The drawer holds it on a phone;
// on a wide window it stands beside the page for good.
ColumnLayout {
    id: panel

    required property SuperAdminHomeShell shell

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
                text: panel.shell.userName
                size: 17
                weight: Font.Bold
                color: KavColors.white
                elide: Text.ElideRight
                Accessible.name: text
            }
            KavBodyText {
                Layout.fillWidth: true
                text: panel.shell.userEmail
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
        model: panel.shell.drawerRows
        delegate: SuperAdminDrawerTile {
            required property drawerRow modelData
            width: ListView.view.width
            row: modelData
            onClicked: panel.shell.activate(modelData.key)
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
        icon: panel.shell.themeIcon
        text: panel.shell.themeLabel
        onClicked: panel.shell.toggleTheme()
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: KavTheme.theme.divider
        visible: panel.shell.canSwitchCompany
    }
    DrawerAction {
        Layout.fillWidth: true
        Layout.margins: KavMetrics.spaceS
        visible: panel.shell.canSwitchCompany
        icon: "swap_horiz"
        text: "Cambiar empresa"
        onClicked: panel.shell.switchCompany()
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
        onClicked: panel.shell.logout()
    }
}
