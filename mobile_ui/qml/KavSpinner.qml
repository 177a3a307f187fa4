import QtQuick
import MobileUi

// Indeterminate spinner: an arc that grows, shrinks and turns.
Item {
    id: root

    property real strokeWidth: 3
    property color color: KavColors.accent
    property bool running: visible

    implicitWidth: 32
    implicitHeight: 32
    Accessible.ignored: true

    KavArc {
        id: arc
        anchors.fill: parent
        color: root.color
        strokeWidth: root.strokeWidth
        sweep: 270

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: root.running
        }
        SequentialAnimation on sweep {
            loops: Animation.Infinite
            running: root.running
            NumberAnimation { from: 270; to: 40; duration: 700; easing.type: Easing.InOutQuad }
            NumberAnimation { from: 40; to: 270; duration: 700; easing.type: Easing.InOutQuad }
        }
    }
}
