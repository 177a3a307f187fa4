import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Shell

// What the administrator navigates with: the black header (company, user,
// role, building), the item and group rows, the theme and language actions
// and sign-out. The drawer holds it on a phone; on a wide window it stands
// beside the page for good.
ColumnLayout {
    id: panel

    required property AdminHomeShell shell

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
                    text: panel.shell.tenantName
                    size: 17
                    weight: Font.Bold
                    color: KavColors.white
                    elide: Text.ElideRight
                    Accessible.name: text
                }
                HeaderChip {
                    visible: panel.shell.canSwitchCompany
                    icon: "swap_horiz"
                    text: "Cambiar"
                    onClicked: panel.shell.switchCompany()
                }
            }
            KavBodyText {
                Layout.fillWidth: true
                text: panel.shell.userName
                size: 13
                color: Qt.rgba(1, 1, 1, 0.7)
                elide: Text.ElideRight
                Accessible.name: text
            }
            KavBodyText {
                Layout.fillWidth: true
                text: panel.shell.roleLabel
                size: 12
                color: Qt.rgba(1, 1, 1, 0.4)
                Accessible.name: text
            }
            RowLayout {
                Layout.topMargin: 6
                visible: panel.shell.showBuildingName
                spacing: 6

                KavIcon {
                    name: "apartment"
                    size: 16
                    color: KavColors.accent
                }
                KavBodyText {
                    Layout.fillWidth: true
                    text: panel.shell.buildingText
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
                visible: panel.shell.showBuildingChip
                icon: "apartment"
                trailingIcon: "unfold_more"
                text: panel.shell.buildingText
                onClicked: panel.shell.openBuildingPicker()
            }
        }
    }

    ListView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        topMargin: KavMetrics.spaceS
        model: panel.shell.drawerRows
        delegate: DrawerTile {
            required property drawerRow modelData
            width: ListView.view.width
            row: modelData
            onClicked: panel.shell.tapRow(modelData.key)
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
            icon: panel.shell.themeIcon
            text: panel.shell.themeLabel
            onClicked: panel.shell.toggleTheme()
        }
        DrawerAction {
            icon: "language"
            text: panel.shell.languageLabel
            accessibleName: "Idioma " + panel.shell.languageLabel
            onClicked: panel.shell.cycleLanguage()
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
        text: panel.shell.logoutLabel
        tint: KavColors.error
        onClicked: panel.shell.logout()
    }
}
