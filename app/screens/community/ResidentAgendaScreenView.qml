import QtQuick
import MobileUi
import Kavelo
import Kavelo.Community

// The resident's "Agenda": the coming occurrences grouped by day, read only,
// with pull to refresh.
Item {
    id: page

    readonly property ResidentAgendaScreen logic: ResidentAgendaScreen {
        Component.onCompleted: load()
    }

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        loadingText: "Cargando agenda..."
        empty: page.logic.empty
        emptyIcon: "🗓️"
        emptyTitle: "Sin eventos"
        emptyMessage: "No hay eventos programados por ahora."
        refreshable: true
        headerWhileLoading: false

        header: KavPageHeader {
            title: "Agenda"
            subtitle: "Próximos eventos del edificio"
        }

        KavRefreshListView {
            id: list
            model: page.logic.days
            spacing: KavMetrics.spaceL
            topMargin: KavMetrics.spaceS
            bottomMargin: KavMetrics.pagePadding
            refreshing: page.logic.loading
            onRefresh: page.logic.load()

            delegate: AgendaDayGroup {
                required property agendaDay modelData
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                day: modelData
            }
        }
    }
}
