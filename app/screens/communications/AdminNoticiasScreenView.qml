import QtQuick
import MobileUi
import Kavelo
import Kavelo.Communications

// The building's news posts, in the admin shell's body: header, the list
// with pull to refresh, the floating "+" and the delete confirmation.
Item {
    id: page

    required property string buildingId
    readonly property AdminNoticiasScreen logic: AdminNoticiasScreen {
        buildingId: page.buildingId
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
        emptyMessage: "Todavía no hay publicaciones."
        refreshable: true

        header: KavPageHeader {
            title: "Noticias"
            subtitle: "Comunicados del edificio"
        }

        KavRefreshListView {
            id: list
            model: page.logic.posts
            spacing: KavMetrics.spaceM
            topMargin: KavMetrics.spaceS
            // Room for the floating button under the last card.
            bottomMargin: 56 + 2 * KavMetrics.pagePadding
            refreshing: page.logic.loading
            onRefresh: page.logic.load()

            delegate: PostCard {
                required property post modelData
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                entry: modelData
                onPublishClicked: page.logic.togglePublish(modelData.id)
                onDeleteClicked: page.logic.remove(modelData.id)
            }
        }
    }

    KavFab {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: KavMetrics.pagePadding
        icon: "add"
        name: "Nueva noticia"
        onClicked: page.logic.create()
    }
}
