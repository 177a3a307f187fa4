import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Shell

// The administrator's side drawer: the black header (company, user, role,
// building), the item and group rows, the theme and language actions and
// sign-out.
Drawer {
    id: drawer

    required property AdminHomeShell shell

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
            implicitHeight: header.implicitHeight + 2 * 20 + 2
            color: KavColors.ink

            Rectangle {
                width: parent.width
                height: 2
                color: KavColors.accent
            }
            ColumnLayout {
                id: header
                x: 20
                y: 22
                width: parent.width - 40
                spacing: 6

                LogoMark {
                    size: 13
                    horizontalPadding: 6
                    verticalPadding: 3
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    spacing: KavMetrics.spaceS

                    KavDisplayText {
                        Layout.fillWidth: true
                        text: drawer.shell.tenantName
                        size: 17
                        weight: Font.Bold
                        color: KavColors.white
                        elide: Text.ElideRight
                        Accessible.name: text
                    }
                    HeaderChip {
                        visible: drawer.shell.canSwitchCompany
                        icon: "swap_horiz"
                        text: "Cambiar"
                        onClicked: drawer.shell.switchCompany()
                    }
                }
                KavBodyText {
                    Layout.fillWidth: true
                    text: drawer.shell.userName
                    size: 13
                    color: Qt.rgba(1, 1, 1, 0.7)
                    elide: Text.ElideRight
                    Accessible.name: text
                }
                KavBodyText {
                    Layout.fillWidth: true
                    text: drawer.shell.roleLabel
                    size: 12
                    color: Qt.rgba(1, 1, 1, 0.4)
                    Accessible.name: text
                }
                RowLayout {
                    Layout.topMargin: 6
                    visible: drawer.shell.showBuildingName
                    spacing: 6

                    KavIcon {
                        name: "apartment"
                        size: 16
                        color: KavColors.accent
                    }
                    KavBodyText {
                        Layout.fillWidth: true
                        text: drawer.shell.buildingText
                        size: 13
                        weight: Font.DemiBold
                        color: KavColors.white
                        elide: Text.ElideRight
                        Accessible.name: text
                    }
                }
                HeaderChip {
                    Layout.topMargin: 6
                    Layout.maximumWidth: header.width
                    visible: drawer.shell.showBuildingChip
                    icon: "apartment"
                    trailingIcon: "unfold_more"
                    text: drawer.shell.buildingText
                    onClicked: drawer.shell.openBuildingPicker()
                }
            }
        }

        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            topMargin: KavMetrics.spaceS
            model: drawer.shell.drawerRows
            delegate: DrawerTile {
                required property drawerRow modelData
                width: ListView.view.width
                row: modelData
                onClicked: drawer.shell.tapRow(modelData.key)
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: KavTheme.theme.divider
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: KavMetrics.spaceS
            spacing: KavMetrics.spaceS

            DrawerAction {
                Layout.fillWidth: true
                icon: drawer.shell.themeIcon
                text: drawer.shell.themeLabel
                onClicked: drawer.shell.toggleTheme()
            }
            DrawerAction {
                icon: "language"
                text: drawer.shell.languageLabel
                accessibleName: "Idioma " + drawer.shell.languageLabel
                onClicked: drawer.shell.cycleLanguage()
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
            icon: "logout"
            text: drawer.shell.logoutLabel
            tint: KavColors.error
            onClicked: drawer.shell.logout()
        }
    }
}
