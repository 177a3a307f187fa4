import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Shell

// The resident's "Más" sheet: "MÁS OPCIONES", a three-column grid of pages
// with "Novedades" last, then the theme action and sign-out.
Rectangle {
    id: view

    readonly property ResidentMoreSheet logic: ResidentMoreSheet {}

    implicitWidth: 390
    implicitHeight: Math.min(content.implicitHeight + KavMetrics.spaceL,
                             (Window.window ? Window.window.height : 844) * 0.82)
    color: KavTheme.theme.sheetBackground

    Rectangle {
        width: parent.width
        height: KavMetrics.borderWidth
        color: KavTheme.palette.border
    }
    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: content
            width: parent.width
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: KavMetrics.pagePadding
                spacing: KavMetrics.spaceS

                Rectangle {
                    implicitWidth: 4
                    implicitHeight: 16
                    color: KavColors.accent
                }
                KavEyebrowText {
                    text: "MÁS OPCIONES"
                    opacity: 0.55
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: KavTheme.theme.divider
            }
            GridLayout {
                id: grid
                Layout.fillWidth: true
                Layout.margins: KavMetrics.pagePadding
                columns: 3
                columnSpacing: 10
                rowSpacing: 10

                Repeater {
                    model: view.logic.items
                    delegate: Rectangle {
                        id: tile

                        required property shellTab modelData
                        required property int index

                        Layout.fillWidth: true
                        Layout.preferredWidth: (grid.width - 20) / 3
                        Layout.preferredHeight: Layout.preferredWidth / 1.1
                        color: KavTheme.palette.surface
                        border.width: 2
                        border.color: KavTheme.palette.border
                        Accessible.role: Accessible.Button
                        Accessible.name: tile.modelData.label
                        Accessible.onPressAction: view.logic.open(tile.index)
                        activeFocusOnTab: true
                        Keys.onSpacePressed: view.logic.open(tile.index)
                        Keys.onReturnPressed: view.logic.open(tile.index)
                        Keys.onEnterPressed: view.logic.open(tile.index)

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: view.logic.open(tile.index)
                        }
                        ColumnLayout {
                            anchors.centerIn: parent
                            width: parent.width - 12
                            spacing: 6

                            KavIcon {
                                Layout.alignment: Qt.AlignHCenter
                                name: tile.modelData.icon
                                size: 24
                                color: KavTheme.palette.ink
                                opacity: 0.75
                            }
                            KavBodyText {
                                Layout.fillWidth: true
                                text: tile.modelData.label
                                size: 11
                                weight: Font.DemiBold
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                Accessible.ignored: true
                            }
                        }
                        KavFocusMark {}
                    }
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: KavTheme.theme.divider
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: KavMetrics.pagePadding
                spacing: 10

                DrawerAction {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    outlined: true
                    icon: view.logic.themeIcon
                    text: view.logic.themeLabel
                    onClicked: view.logic.toggleTheme()
                }
                DrawerAction {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    outlined: true
                    icon: "logout"
                    text: "Cerrar sesión"
                    tint: KavColors.error
                    onClicked: view.logic.logout()
                }
            }
        }
    }
}
