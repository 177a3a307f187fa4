import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Shell

// The building picker: the caption "EDIFICIO ACTIVO" and one tile per
// building, the selected one in bold with a check mark.
Rectangle {
    id: view

    readonly property BuildingPickerSheet logic: BuildingPickerSheet {}

    implicitWidth: 390
    implicitHeight: content.implicitHeight + KavMetrics.spaceL
    color: KavTheme.theme.sheetBackground

    Rectangle {
        width: parent.width
        height: KavMetrics.borderWidth
        color: KavTheme.palette.border
    }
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
                text: "EDIFICIO ACTIVO"
                opacity: 0.55
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: KavTheme.theme.divider
        }
        Repeater {
            model: view.logic.buildings
            delegate: Rectangle {
                id: tile

                required property chipOption modelData
                readonly property bool selected: modelData.selected

                Layout.fillWidth: true
                implicitHeight: 52
                color: "transparent"
                Accessible.role: Accessible.Button
                Accessible.name: tile.modelData.label
                Accessible.onPressAction: view.logic.choose(tile.modelData.value)
                activeFocusOnTab: true
                Keys.onSpacePressed: view.logic.choose(tile.modelData.value)
                Keys.onReturnPressed: view.logic.choose(tile.modelData.value)
                Keys.onEnterPressed: view.logic.choose(tile.modelData.value)

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: view.logic.choose(tile.modelData.value)
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: KavMetrics.pagePadding
                    anchors.rightMargin: KavMetrics.pagePadding
                    spacing: KavMetrics.spaceM

                    KavIcon {
                        name: "apartment"
                        size: 22
                        color: tile.selected ? KavColors.accent : KavTheme.palette.ink
                        opacity: tile.selected ? 1 : 0.5
                    }
                    KavBodyText {
                        Layout.fillWidth: true
                        text: tile.modelData.label
                        size: 15
                        weight: tile.selected ? Font.ExtraBold : Font.Normal
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }
                    KavIcon {
                        visible: tile.selected
                        name: "check"
                        size: 22
                        color: KavTheme.palette.ink
                    }
                }
                KavFocusMark {}
            }
        }
    }
}
