import QtQuick
import MobileUi
import Kavelo
import Kavelo.Access

// The resident's tab "Visitas": his visits with pull to refresh and the
// floating "+" that opens the new-visit form.
Item {
    id: page

    readonly property ResidentVisitasScreen logic: ResidentVisitasScreen {
        Component.onCompleted: load()
    }

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        loadingText: "Cargando visitas..."
        empty: page.logic.empty
        emptyIcon: "🛂"
        emptyTitle: "Sin visitas"
        emptyMessage: "Toca \"+\" para generar el QR de tu próxima visita."
        refreshable: true

        header: KavPageHeader {
            title: "Visitas"
            subtitle: "Genera un QR para tus visitantes"
        }

        KavRefreshListView {
            id: list
            model: page.logic.visits
            spacing: KavMetrics.spaceM
            topMargin: KavMetrics.spaceS
            bottomMargin: KavMetrics.pagePadding + 56 + KavMetrics.spaceL
            refreshing: page.logic.loading
            onRefresh: page.logic.load()

            delegate: VisitCard {
                required property visit modelData
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                entry: modelData
            }
        }
    }

    KavFab {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: KavMetrics.pagePadding
        icon: "add"
        name: "Nueva visita"
        onClicked: page.logic.openCreate()
    }
}
