import QtQuick
import QtQuick.Controls
import MobileUi
import Kavelo

// One open sheet for a request of Navigator.openSheet, in the request's
// shape: a bottom sheet with square corners as high as its content (the
// default), the same with rounded top corners, one as high as the window,
// one that opens at 70 % of the window and whose top edge drags between
// 25 % and 90 %, or a dialog in the middle. On a wide window every shape
// opens in the middle, KavLayout.dialogWidth wide at most (a dialog keeps
// its own width) and at most 85 % of the window high. It loads the view, ends the
// request with the view's result, or with false when the user taps outside,
// and frees itself once it has closed.
Popup {
    id: host

    required property SheetRequest request
    required property bool dismissible

    // The request is gone while the closed host is being freed.
    readonly property int shape: request ? request.shape : SheetRequest.Sheet
    readonly property real parentWidth: parent ? parent.width : 0
    readonly property real parentHeight: parent ? parent.height : 0
    readonly property bool wide: KavLayout.isWide(parentWidth)
    // Shown in the middle of the window: a dialog, or any sheet on a wide window.
    readonly property bool dialog: shape === SheetRequest.Dialog || wide
    readonly property bool tallSheet: shape === SheetRequest.FullHeightSheet || shape === SheetRequest.DraggableSheet
    // The draggable sheet's height, as a share of the window's.
    property real heightShare: 0.7

    parent: Overlay.overlay
    width: shape === SheetRequest.Dialog ? Math.min(parentWidth - 2 * KavMetrics.spaceXl, 360)
         : wide ? Math.min(parentWidth - 2 * KavMetrics.spaceXl, KavLayout.dialogWidth)
         : parentWidth
    height: wide && tallSheet ? parentHeight * 0.85
          : wide ? Math.min(implicitHeight, parentHeight * 0.85)
          : shape === SheetRequest.FullHeightSheet ? parentHeight
          : shape === SheetRequest.DraggableSheet ? parentHeight * heightShare
          : Math.min(implicitHeight, parentHeight - 48)
    x: (parentWidth - width) / 2
    y: dialog ? (parentHeight - height) / 2 : parentHeight - height
    padding: 0
    modal: true
    focus: true
    closePolicy: dismissible ? Popup.CloseOnEscape | Popup.CloseOnPressOutside : Popup.NoAutoClose
    // The view draws its own frame (KavSheetFrame for a sheet); a sheet
    // shown in the middle of a wide window gets a hard shadow and a border
    // all round.
    readonly property bool framed: wide && shape !== SheetRequest.Dialog
    background: Item {
        KavBox {
            anchors.fill: parent
            visible: host.framed
            fill: KavTheme.theme.sheetBackground
        }
    }

    // A sheet slides up, a dialog fades in.
    enter: Transition {
        NumberAnimation {
            property: host.dialog ? "opacity" : "y"
            from: host.dialog ? 0 : host.parentHeight
            duration: 200
            easing.type: Easing.OutCubic
        }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; to: 0; duration: 120 }
    }

    contentItem: Item {
        implicitWidth: loader.implicitWidth
        implicitHeight: loader.implicitHeight

        Loader {
            id: loader
            anchors.fill: parent
            onLoaded: {
                if (host.shape === SheetRequest.RoundedSheet && item.topRadius !== undefined)
                    item.topRadius = 20
                host.request.attach(item)
            }
        }

        Rectangle {
            anchors.fill: parent
            z: 1
            visible: host.framed
            color: "transparent"
            border.width: KavMetrics.borderWidth
            border.color: KavTheme.palette.border
        }

        // The draggable sheet's top edge (where its grab handle is).
        Item {
            objectName: "sheetDragEdge"
            visible: host.shape === SheetRequest.DraggableSheet && !host.wide
            width: parent.width
            height: 28

            DragHandler {
                property real startShare: host.heightShare
                target: null
                xAxis.enabled: false
                onActiveChanged: if (active) startShare = host.heightShare
                onTranslationChanged: {
                    if (active && host.parentHeight > 0)
                        host.heightShare = Math.max(0.25, Math.min(0.9, startShare - translation.y / host.parentHeight))
                }
            }
        }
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
