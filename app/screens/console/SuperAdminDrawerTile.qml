import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console
import Kavelo.Shell

// One item of the platform administrator's drawer; the current one is bold
// with a dark icon.
Rectangle {
    id: tile

    required property drawerRow row

    signal clicked

    implicitHeight: 48
    color: area.pressed ? KavTheme.palette.surfaceMuted : "transparent"

    Accessible.role: Accessible.Button
    Accessible.name: tile.row.label
    Accessible.onPressAction: tile.clicked()
    activeFocusOnTab: true
    Keys.onSpacePressed: tile.clicked()
    Keys.onReturnPressed: tile.clicked()
    Keys.onEnterPressed: tile.clicked()

    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.clicked()
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: KavMetrics.spaceL
        anchors.rightMargin: KavMetrics.spaceL
        spacing: KavMetrics.spaceM

        KavIcon {
            name: tile.row.icon
            size: 22
            color: KavTheme.palette.ink
            opacity: tile.row.active ? 1 : 0.45
        }
        KavBodyText {
            Layout.fillWidth: true
            text: tile.row.label
            size: 15
            weight: tile.row.active ? Font.ExtraBold : Font.Medium
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
    KavFocusMark {}
}
