import QtQuick
import MobileUi
import Kavelo

// The detail beside a list on a wide window. While `active` and shown, it
// tells the Navigator that the sheets named in `views` open here: such a
// sheet's view loads in the pane instead of a bottom sheet, ends its request
// the same way (its class's finished(), its frame's close), and the pane
// then shows the hint again. A newer detail replaces the shown one, which
// ends without a result, as does the shown one when the pane goes.
Item {
    id: pane

    property var views: []
    property bool active: false
    property SheetRequest request: null
    readonly property bool hosting: active && visible && views.length > 0

    function drop() {
        const old = pane.request
        pane.request = null
        loader.source = ""
        if (old) {
            old.cancel()
            old.release()
        }
    }

    onHostingChanged: {
        if (hosting) {
            Navigator.setDetailPane(pane, views)
        } else {
            Navigator.clearDetailPane(pane)
            drop()
        }
    }
    onViewsChanged: if (hosting) Navigator.setDetailPane(pane, views)
    Component.onCompleted: if (hosting) Navigator.setDetailPane(pane, views)
    Component.onDestruction: {
        Navigator.clearDetailPane(pane)
        drop()
    }

    Rectangle {
        anchors.fill: parent
        color: KavTheme.palette.background
    }

    KavEmptyState {
        x: KavMetrics.pagePadding
        y: KavMetrics.pagePadding
        width: parent.width - 2 * KavMetrics.pagePadding
        visible: pane.request === null
        icon: "👈"
        title: "Sin selección"
        message: "Elige un elemento de la lista para ver su detalle"
    }

    Loader {
        id: loader
        objectName: "detailPaneLoader"
        width: pane.width
        height: item && item.implicitHeight > 0 ? Math.min(item.implicitHeight, pane.height) : pane.height
        onLoaded: pane.request.attach(item)
    }

    Connections {
        target: Navigator
        function onPaneRequested(host, request) {
            if (host !== pane)
                return
            pane.drop()
            pane.request = request
            loader.setSource(request.url, request.properties)
        }
    }
    Connections {
        target: pane.request
        function onFinished() {
            pane.drop()
        }
    }
}
