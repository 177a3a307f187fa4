import QtQuick
import MobileUi

// A ListView with pull to refresh: dragging the list down past the top by
// more than `threshold` and letting go emits `refresh`. While `refreshing`
// a spinner shows above the first row. Pages put their header, alerts and
// cards in `header`/delegates as usual.
ListView {
    id: root

    property bool refreshing: false
    property real threshold: 72

    signal refresh

    readonly property bool pulledFar: -verticalOvershoot > threshold

    clip: true
    boundsBehavior: Flickable.DragOverBounds
    boundsMovement: Flickable.StopAtBounds

    property bool armed: false
    onDraggingChanged: {
        if (dragging)
            armed = false
        else if (armed) {
            armed = false
            refresh()
        }
    }
    onPulledFarChanged: if (pulledFar && dragging) armed = true

    // The spinner, loaded the first time the list refreshes.
    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        z: 2
        width: 32
        height: 32
        active: root.refreshing || root.armed || status === Loader.Ready
        visible: root.refreshing || root.armed
        source: active ? "KavSpinner.qml" : ""
    }
}
