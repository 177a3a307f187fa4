import QtQuick
import QtQuick.Controls
import MobileUi
import Kavelo

// One open bottom sheet (square corners) for a request of
// Navigator.openSheet. It loads the view, ends the request with the view's
// result, or with false when the user taps outside, and frees itself once
// it has closed.
Popup {
    id: host

    required property SheetRequest request
    required property bool dismissible

    parent: Overlay.overlay
    width: parent ? parent.width : 0
    height: Math.min(implicitHeight, parent ? parent.height - 48 : implicitHeight)
    x: 0
    y: parent ? parent.height - height : 0
    padding: 0
    modal: true
    focus: true
    closePolicy: dismissible ? Popup.CloseOnEscape | Popup.CloseOnPressOutside : Popup.NoAutoClose
    background: null

    enter: Transition {
        NumberAnimation { property: "y"; from: host.parent ? host.parent.height : 0; duration: 200; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; to: 0; duration: 120 }
    }

    contentItem: Loader {
        id: loader
        onLoaded: host.request.attach(item)
    }

    Connections {
        target: host.request
        function onFinished() {
            host.close()
        }
    }

    onClosed: {
        host.request.cancel()
        host.request.release()
        host.destroy()
    }

    Component.onCompleted: {
        loader.setSource(host.request.url, host.request.properties)
        host.open()
    }
}
