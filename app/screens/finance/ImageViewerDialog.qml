import QtQuick
import QtQuick.Templates as T
import MobileUi
import Kavelo
import Kavelo.Finance

// A photo shown over the page on a transparent background: pinch or wheel
// to zoom (1× to 5×), drag to pan, a tap outside or the close button to
// leave. Opened with show(url) for receipts, payment evidence and meter
// photos.
T.Popup {
    id: root

    property url source

    function show(url) {
        root.source = url
        flick.resetZoom()
        root.open()
    }

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844
    modal: true
    focus: true
    padding: 0
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    background: Item {}

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.6)
    }

    contentItem: Item {
        Flickable {
            id: flick

            readonly property real fitScale: photo.implicitWidth > 0
                                             ? Math.min(width / photo.implicitWidth, height / photo.implicitHeight)
                                             : 1
            property real zoom: 1

            function resetZoom() {
                zoom = 1
                contentX = 0
                contentY = 0
            }
            function zoomTo(value, centre) {
                const next = Math.max(1, Math.min(5, value))
                resizeContent(width * next, height * next, centre)
                zoom = next
                returnToBounds()
            }

            anchors.fill: parent
            anchors.margins: KavMetrics.spaceL
            contentWidth: width * zoom
            contentHeight: height * zoom
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            PinchArea {
                width: Math.max(flick.contentWidth, flick.width)
                height: Math.max(flick.contentHeight, flick.height)
                property real startZoom: 1
                onPinchStarted: startZoom = flick.zoom
                onPinchUpdated: pinch => flick.zoomTo(startZoom * pinch.scale, pinch.center)

                Image {
                    id: photo
                    anchors.fill: parent
                    source: root.source
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                    Accessible.role: Accessible.Graphic
                    Accessible.name: "Imagen ampliada"
                }
                MouseArea {
                    anchors.fill: parent
                    onWheel: wheel => flick.zoomTo(flick.zoom * (wheel.angleDelta.y > 0 ? 1.25 : 0.8),
                                                   Qt.point(wheel.x, wheel.y))
                    onDoubleClicked: mouse => flick.zoomTo(flick.zoom > 1 ? 1 : 2.5, Qt.point(mouse.x, mouse.y))
                }
            }
        }
        KavSpinner {
            anchors.centerIn: parent
            visible: photo.status === Image.Loading
        }
        KavIconButton {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: KavMetrics.spaceL
            icon: "close"
            name: "Cerrar"
            color: "white"
            onClicked: root.close()
        }
    }
}
