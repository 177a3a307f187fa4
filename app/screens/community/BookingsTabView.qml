import QtQuick
import MobileUi
import Kavelo
import Kavelo.Community

// "RESERVAS": every booking of the building, newest first, with pull to
// refresh; pending ones carry "Aprobar" and "Rechazar".
Item {
    id: page

    required property string buildingId
    readonly property BookingsTab logic: BookingsTab {
        buildingId: page.buildingId
        Component.onCompleted: load()
    }

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        loadingText: "Cargando reservas..."
        empty: page.logic.empty
        emptyIcon: "📅"
        emptyTitle: "Sin reservas"
        emptyMessage: "Todavía no hay reservas de áreas comunes."
        refreshable: true

        KavRefreshListView {
            id: list
            model: page.logic.bookings
            spacing: KavMetrics.spaceM
            topMargin: KavMetrics.pagePadding
            bottomMargin: KavMetrics.pagePadding
            refreshing: page.logic.loading
            onRefresh: page.logic.load()

            delegate: BookingCard {
                required property booking modelData
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                entry: modelData
                busy: page.logic.updatingIds.indexOf(modelData.id) >= 0
                onApproveClicked: page.logic.approve(modelData.id)
                onRejectClicked: page.logic.reject(modelData.id)
            }
        }
    }
}
