import QtQuick
import MobileUi
import Kavelo
import Kavelo.Communications

// The resident's tab "Noticias": the published posts of his building, with
// pull to refresh.
Item {
    id: page

    readonly property ResidentNoticiasScreen logic: ResidentNoticiasScreen {
        Component.onCompleted: load()
    }

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        // A reload keeps the list in view, with the pull spinner over it.
        loading: page.logic.loading && page.logic.empty
        loadingText: "Cargando noticias..."
        empty: page.logic.empty
        emptyIcon: "📰"
        emptyTitle: "Sin noticias"
        emptyMessage: "Todavía no hay comunicados publicados."
        refreshable: true

        header: KavPageHeader {
            title: "Noticias"
            subtitle: "Comunicados de tu edificio"
        }

        KavRefreshListView {
            id: list
            model: page.logic.posts
            spacing: KavMetrics.spaceM
            topMargin: KavMetrics.spaceS
            bottomMargin: KavMetrics.pagePadding
            refreshing: page.logic.loading
            onRefresh: page.logic.load()

            delegate: ResidentPostCard {
                required property residentPost modelData
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                entry: modelData
            }
        }
    }
}
