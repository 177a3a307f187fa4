import QtQuick
import MobileUi
import Kavelo
import Kavelo.Community

// The resident's "Reservas": his bookings with pull to refresh and the
// floating "+" that books a common area.
Item {
    id: page

    readonly property ResidentReservasScreen logic: ResidentReservasScreen {
        Component.onCompleted: load()
    }

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        loadingText: "Cargando reservas..."
        empty: page.logic.empty
        emptyIcon: "📅"
        emptyTitle: "Sin reservas"
        emptyMessage: "Toca \"+\" para reservar un área común."
        refreshable: true
        headerWhileLoading: false

        header: KavPageHeader {
            title: "Reservas"
            subtitle: "Áreas comunes del edificio"
        }

        KavRefreshListView {
            id: list
            model: page.logic.bookings
            spacing: KavMetrics.spaceM
            topMargin: KavMetrics.spaceS
            // Room for the floating button under the last card.
            bottomMargin: 56 + 2 * KavMetrics.pagePadding
            refreshing: page.logic.loading
            onRefresh: page.logic.load()

            delegate: ResidentBookingCard {
                required property residentBooking modelData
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
        visible: !page.logic.loading
        icon: "add"
        name: "Nueva reserva"
        onClicked: page.logic.create()
    }
}
