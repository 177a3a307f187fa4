import QtQuick
import MobileUi

// A flat square box: fill, a 2-px border and a hard shadow offset right and
// down (no blur). The shadow is drawn only where the face does not cover it,
// so transparent and half-transparent fills never show it through.
// Children go inside the face and move with it when `shift` is set.
Item {
    id: root

    property color fill: KavTheme.palette.surface
    property color borderColor: KavTheme.palette.border
    property int borderWidth: KavMetrics.borderWidth
    property color shadowColor: KavTheme.palette.shadow
    property real shadowOffset: KavMetrics.shadowOffset
    // Moves the face right and down (press feedback); the shadow follows.
    property real shift: 0
    readonly property alias face: face
    default property alias contentData: face.data

    Rectangle {
        // right edge of the shadow
        visible: root.shadowOffset > 0
        x: root.shift + root.width
        y: root.shift + root.shadowOffset
        width: root.shadowOffset
        height: root.height
        color: root.shadowColor
    }
    Rectangle {
        // bottom edge of the shadow
        visible: root.shadowOffset > 0
        x: root.shift + root.shadowOffset
        y: root.shift + root.height
        width: root.width - root.shadowOffset
        height: root.shadowOffset
        color: root.shadowColor
    }
    Rectangle {
        id: face
        x: root.shift
        y: root.shift
        width: root.width
        height: root.height
        color: root.fill
        border.width: root.borderWidth
        border.color: root.borderColor
    }
}
