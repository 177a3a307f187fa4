import QtQuick
import MobileUi
import Kavelo
import Kavelo.Community

// The resident's "Asambleas" tab: one AssemblyCard per assembly, 12 points
// apart, with pull to refresh.
Item {
    id: page

    readonly property ResidentAsambleasScreen logic: ResidentAsambleasScreen {
        Component.onCompleted: load()
    }

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        loadingText: "Cargando..."
        empty: page.logic.empty
        emptyIcon: "🗳️"
        emptyTitle: "Sin asambleas activas"
        emptyMessage: "Cuando la administración cree una votación, aparecerá aquí."
        refreshable: true
        retryable: false

        KavRefreshListView {
            id: list
            objectName: "assemblyList"
            model: page.logic.cards
            spacing: 12
            topMargin: KavMetrics.pagePadding
            bottomMargin: KavMetrics.pagePadding
            refreshing: page.logic.loading
            onRefresh: page.logic.load()

            delegate: AssemblyCard {
                required property residentAssembly modelData
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                entry: modelData
                onVoteClicked: optionId => page.logic.vote(modelData.id, optionId)
            }
        }
    }
}
