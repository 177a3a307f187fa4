import QtQuick
import MobileUi
import Kavelo
import Kavelo.Communications

// The resident's documents: one card per published document, newest as the
// backend orders them, with pull to refresh (also how a failed load retries).
Item {
    id: page

    readonly property ResidentDocumentosScreen logic: ResidentDocumentosScreen {
        Component.onCompleted: load()
    }

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        // A reload keeps the list in view, with the pull spinner over it.
        loading: page.logic.loading && page.logic.empty && !page.logic.hasError
        empty: page.logic.empty
        emptyIcon: "📄"
        emptyTitle: "Sin documentos publicados"
        emptyMessage: "Cuando la administración publique reglamentos o documentos, aparecerán aquí."
        refreshable: true
        retryable: false

        KavRefreshListView {
            id: list
            model: page.logic.documents
            spacing: 10
            topMargin: KavMetrics.pagePadding
            bottomMargin: KavMetrics.pagePadding
            refreshing: page.logic.loading
            onRefresh: page.logic.load()

            delegate: DocumentCard {
                required property docSummary modelData
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                entry: modelData
                onClicked: page.logic.open(modelData.id)
            }
        }
    }
}
