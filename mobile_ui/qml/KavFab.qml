import QtQuick
import MobileUi

// The floating action button of a list screen: a 56-px accent square with a
// hard shadow and one icon. Place it at the bottom right of the page
// (anchors with KavMetrics.pagePadding); `name` is what it does.
Item {
    id: root

    property string icon: "add"
    property string name

    signal clicked

    implicitWidth: 56
    implicitHeight: 56
    opacity: enabled ? 1 : 0.4

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.focusable: true
    Accessible.onPressAction: if (root.enabled) root.clicked()
    Keys.onSpacePressed: root.clicked()
    Keys.onReturnPressed: root.clicked()

    KavBox {
        anchors.fill: parent
        fill: KavColors.accent
        borderColor: KavColors.ink
        shadowColor: KavTheme.palette.shadow
        shift: area.pressed ? KavMetrics.shadowOffset / 2 : 0

        KavIcon {
            anchors.centerIn: parent
            name: root.icon
            size: 26
            color: KavColors.ink
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
