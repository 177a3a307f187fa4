import QtQuick
import QtQuick.Shapes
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

    Shape {
        id: arc
        anchors.fill: parent
        property real sweep

        ShapePath {
            strokeColor: root.color
            strokeWidth: root.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                centerX: arc.width / 2
                centerY: arc.height / 2
                radiusX: Math.max(0, arc.width / 2 - root.strokeWidth / 2)
                radiusY: Math.max(0, arc.height / 2 - root.strokeWidth / 2)
                startAngle: -90
                sweepAngle: arc.sweep
            }
        }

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
