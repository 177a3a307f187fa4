import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Shell

// One row of the administrator's drawer: an item (the active one on the
// accent fill) or a group with its arrow; group items are indented by 12.
Rectangle {
    id: tile

    required property drawerRow row

    signal clicked

    implicitHeight: 48
    color: tile.row.active ? KavColors.accent : "transparent"

    Accessible.role: Accessible.Button
    Accessible.name: tile.row.label
    Accessible.onPressAction: tile.clicked()
    activeFocusOnTab: true
    Keys.onSpacePressed: tile.clicked()
    Keys.onReturnPressed: tile.clicked()
    Keys.onEnterPressed: tile.clicked()

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.clicked()
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: KavMetrics.spaceL + (tile.row.indented ? 12 : 0)
        anchors.rightMargin: KavMetrics.spaceL
        spacing: KavMetrics.spaceM

        KavIcon {
            name: tile.row.icon
            size: 22
            color: tile.row.active ? KavColors.ink : KavTheme.palette.ink
            opacity: tile.row.active || tile.row.isGroup ? 1 : 0.5
        }
        KavBodyText {
            Layout.fillWidth: true
            text: tile.row.label
            size: 15
            weight: tile.row.active ? Font.ExtraBold : tile.row.isGroup ? Font.Bold : Font.Medium
            color: tile.row.active ? KavColors.ink : KavTheme.palette.ink
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        KavIcon {
            visible: tile.row.isGroup
            name: tile.row.arrowIcon
            size: 22
            color: KavTheme.palette.ink
        }
    }
    KavFocusMark {}
}
