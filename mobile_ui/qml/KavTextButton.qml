import QtQuick
import MobileUi

// A borderless text button ("¿Olvidaste tu contraseña?", "REINTENTAR").
Item {
    id: root

    property string text
    property color color: KavTheme.palette.ink
    property int size: 13
    property int weight: Font.Bold
    property real letterSpacing: 0
    property int horizontalPadding: 8
    property int verticalPadding: 8

    signal clicked

    implicitWidth: label.implicitWidth + 2 * horizontalPadding
    implicitHeight: Math.max(label.implicitHeight + 2 * verticalPadding, 36)
    opacity: !enabled ? 0.4 : area.pressed ? 0.6 : 1

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: true
    Accessible.onPressAction: if (root.enabled) root.clicked()
    Keys.onSpacePressed: root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    KavBodyText {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 2 * root.horizontalPadding)
        text: root.text
        color: root.color
        size: root.size
        weight: root.weight
        letterSpacing: root.letterSpacing
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        Accessible.ignored: true
    }
    Rectangle {
        // keyboard focus mark
        visible: root.activeFocus
        anchors.top: label.bottom
        anchors.left: label.left
        width: label.width
        height: 2
        color: root.color
    }
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
