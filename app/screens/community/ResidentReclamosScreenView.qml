import QtQuick
import MobileUi
import Kavelo
import Kavelo.Community

// The resident's "Reclamos": his claims with pull to refresh, each opening
// its detail, and the floating "+" that files a new one.
Item {
    id: page

    readonly property ResidentReclamosScreen logic: ResidentReclamosScreen {
        Component.onCompleted: load()
    }

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        loadingText: "Cargando reclamos..."
        empty: page.logic.empty
        emptyIcon: "📋"
        emptyTitle: "Sin reclamos"
        emptyMessage: "Toca \"+\" para reportar un problema."
        refreshable: true

        header: KavPageHeader {
            title: "Reclamos"
            subtitle: "Tus reportes al edificio"
        }

        KavRefreshListView {
            id: list
            model: page.logic.claims
            spacing: KavMetrics.spaceM
            topMargin: KavMetrics.spaceS
            // Room for the floating button under the last card.
            bottomMargin: 56 + 2 * KavMetrics.pagePadding
            refreshing: page.logic.loading
            onRefresh: page.logic.load()

            delegate: ResidentClaimCard {
                required property residentClaim modelData
                required property int index
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                entry: modelData
                onClicked: page.logic.open(index)
            }
        }
    }

    KavFab {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: KavMetrics.pagePadding
        icon: "add"
        name: "Nuevo reclamo"
        onClicked: page.logic.create()
    }
}
