import QtQuick
import MobileUi

// Touch feedback for tappable surfaces: a circle of ink that spreads from the
// touch point and fades, clipped to the (rectangular) parent.
Item {
    id: root

    property bool pressed: false
    property point origin: Qt.point(width / 2, height / 2)
    property color color: Qt.rgba(KavTheme.palette.ink.r, KavTheme.palette.ink.g, KavTheme.palette.ink.b, 0.10)

    clip: true
    Accessible.ignored: true

    onPressedChanged: {
        if (pressed) {
            fade.stop()
            wave.opacity = 1
            spread.restart()
        } else {
            fade.restart()
        }
    }

    Rectangle {
        id: wave
        readonly property real diameter: 2 * Math.sqrt(root.width * root.width + root.height * root.height)
        property real scale_: 0
        width: diameter * scale_
        height: width
        radius: width / 2
        x: root.origin.x - width / 2
        y: root.origin.y - height / 2
        color: root.color
        opacity: 0
    }

    NumberAnimation { id: spread; target: wave; property: "scale_"; from: 0; to: 1; duration: 300; easing.type: Easing.OutQuad }
    NumberAnimation { id: fade; target: wave; property: "opacity"; to: 0; duration: 250 }
}
