import QtQuick
import MobileUi
import Kavelo
import Kavelo.Community

// "ÁREAS COMUNES": the building's bookable areas with their badges, edit and
// delete icons, pull to refresh and the floating "+".
Item {
    id: page

    required property string buildingId
    readonly property AreasTab logic: AreasTab {
        buildingId: page.buildingId
        Component.onCompleted: load()
    }

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        loadingText: "Cargando áreas..."
        empty: page.logic.empty
        emptyIcon: "🏊"
        emptyTitle: "Sin áreas comunes"
        emptyMessage: "Crea la primera área reservable."
        refreshable: true

        KavRefreshListView {
            id: list
            model: page.logic.areas
            spacing: KavMetrics.spaceM
            topMargin: KavMetrics.pagePadding
            // Room for the floating button under the last card.
            bottomMargin: 56 + 2 * KavMetrics.pagePadding
            refreshing: page.logic.loading
            onRefresh: page.logic.load()

            delegate: AreaCard {
                required property commonArea modelData
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                entry: modelData
                onEditClicked: page.logic.edit(modelData.id)
                onDeleteClicked: page.logic.remove(modelData.id)
            }
        }
    }

    KavFab {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: KavMetrics.pagePadding
        icon: "add"
        name: "Nueva área común"
        onClicked: page.logic.create()
    }
}
