import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// The building's claims: header, status and priority chips, the paged list
// with pull to refresh and "Cargar más". A card opens its detail sheet.
Item {
    id: page

    // On a wide window this detail opens beside the list.
    readonly property var detailViews: ["ClaimDetailSheetView"]

    required property string buildingId
    readonly property AdminReclamosScreen logic: AdminReclamosScreen {
        buildingId: page.buildingId
        Component.onCompleted: start()
    }

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        // A reload keeps what is held in view, with the pull spinner over it.
        loading: page.logic.loading && page.logic.claims.loadedCount === 0
        loadingText: "Cargando reclamos..."
        empty: !page.logic.loading && page.logic.claims.count === 0
        emptyIcon: "📋"
        emptyTitle: "Sin reclamos"
        emptyMessage: "No hay reclamos con estos filtros."
        refreshable: true

        header: ColumnLayout {
            spacing: KavMetrics.spaceM

            KavPageHeader {
                Layout.fillWidth: true
                title: "Reclamos"
                subtitle: "Reclamos e incidencias del edificio"
            }
            ChipOptionRow {
                Layout.fillWidth: true
                options: page.logic.statusChips
                onChosen: value => page.logic.setStatusFilter(value)
            }
            ChipOptionRow {
                Layout.fillWidth: true
                options: page.logic.priorityChips
                onChosen: value => page.logic.setPriorityFilter(value)
            }
        }

        KavRefreshListView {
            id: list
            model: page.logic.claims
            spacing: KavMetrics.spaceM
            topMargin: KavMetrics.spaceS
            bottomMargin: KavMetrics.pagePadding
            refreshing: page.logic.loading
            onRefresh: page.logic.load()

            delegate: ClaimCard {
                required property claim modelData
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                entry: modelData
                onClicked: page.logic.open(modelData.id)
            }
            footer: Item {
                width: list.width
                height: more.visible ? more.implicitHeight + KavMetrics.spaceM : 0

                KavTextButton {
                    id: more
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    visible: !page.logic.loading && page.logic.claims.hasMore
                    text: "Cargar más"
                    onClicked: page.logic.loadMore()
                }
            }
        }
    }
}
