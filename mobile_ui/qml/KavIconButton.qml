import QtQuick
import MobileUi

// A square touch target holding one Material icon. Set `name` to what it
// does ("Mostrar contraseña", "Cerrar"): that is what screen readers say.
Item {
    id: root

    property string icon
    property string name
    property color color: KavTheme.palette.ink
    property int size: 20

    signal clicked

    implicitWidth: KavMetrics.touchTarget
    implicitHeight: KavMetrics.touchTarget
    opacity: !enabled ? 0.4 : area.pressed ? 0.6 : 1

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.focusable: true
    Accessible.onPressAction: if (root.enabled) root.clicked()
    Keys.onSpacePressed: root.clicked()
    Keys.onReturnPressed: root.clicked()

    KavIcon {
        anchors.centerIn: parent
        name: root.icon
        size: root.size
        color: root.color
    }
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
