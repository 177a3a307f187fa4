import QtQuick
import MobileUi

// A selectable chip ("Todos", "Torre A (4)"): a 2-px outline, the accent
// fill when selected. With `removable` it carries a delete mark whose tap
// emits `removeClicked` (named "Eliminar " + text for screen readers).
Item {
    id: root

    property string text
    property bool selected: false
    property bool removable: false
    property string icon

    signal clicked
    signal removeClicked

    implicitWidth: row.implicitWidth + 2 * 12
    implicitHeight: 34
    opacity: !enabled ? 0.4 : area.pressed ? 0.7 : 1

    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.name: text
    Accessible.focusable: true
    Accessible.onPressAction: if (root.enabled) root.clicked()
    Keys.onSpacePressed: root.clicked()

    Rectangle {
        anchors.fill: parent
        color: root.selected ? KavColors.accent : KavTheme.palette.surface
        border.width: KavMetrics.borderWidth
        border.color: root.activeFocus ? KavColors.accent : KavTheme.palette.border
    }
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6

        KavIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.icon !== ""
            name: root.icon
            size: 16
            color: root.selected ? KavColors.ink : KavTheme.palette.ink
        }
        KavBodyText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            size: 13
            weight: root.selected ? Font.ExtraBold : Font.DemiBold
            color: root.selected ? KavColors.ink : KavTheme.palette.ink
            Accessible.ignored: true
        }
        KavIconButton {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.removable
            width: 22
            height: 22
            icon: "close"
            size: 16
            name: "Eliminar " + root.text
            color: root.selected ? KavColors.ink : KavTheme.palette.ink
            onClicked: root.removeClicked()
        }
    }
}
