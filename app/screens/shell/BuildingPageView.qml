import QtQuick
import MobileUi
import Kavelo
import Kavelo.Shell

// A page of the selected building: the building list's loading and error
// states, or the page for the selected building, created anew whenever the
// selection changes.
Item {
    id: frame

    required property url pageUrl
    property var pageProperties: ({})
    readonly property BuildingPage logic: BuildingPage {}
    readonly property alias page: page
    // The detail views the building's page names (see ShellFrame).
    readonly property var detailViews: page.item && page.item.detailViews !== undefined ? page.item.detailViews : []

    KavLoadingState {
        anchors.fill: parent
        visible: frame.logic.loading
        message: "Cargando..."
    }
    KavErrorAlert {
        x: 24
        y: 24
        width: parent.width - 48
        visible: frame.logic.message !== ""
        message: frame.logic.message
    }
    Loader {
        id: page
        objectName: "buildingPageBody"
        anchors.fill: parent
        visible: frame.logic.ready
    }

    Connections {
        target: frame.logic
        function onPageRequested(buildingId) {
            page.source = ""
            page.setSource(frame.pageUrl, Object.assign({ buildingId: buildingId }, frame.pageProperties))
        }
        function onPageDropped() {
            page.source = ""
        }
    }
    Component.onCompleted: frame.logic.attach()
}
