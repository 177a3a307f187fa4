import QtQuick
import MobileUi
import Kavelo
import Kavelo.Console

// The platform dashboard, in the console shell's body: the greeting and the
// six figure cards in two columns. Pull down to reload.
KavScreenScaffold {
    id: page

    readonly property SuperAdminDashboardScreen screen: SuperAdminDashboardScreen {
        Component.onCompleted: load()
    }

    logic: screen
    refreshable: true
    loadingText: "Cargando estadísticas..."

    header: KavPageHeader {
        title: page.screen.title
        subtitle: "Resumen general de la plataforma"
    }

    KavRefreshListView {
        id: list
        model: 1
        refreshing: page.screen.loading
        onRefresh: page.screen.load()

        delegate: Grid {
            id: grid
            x: KavMetrics.pagePadding
            width: list.width - 2 * KavMetrics.pagePadding - KavMetrics.shadowOffset
            topPadding: 4
            bottomPadding: KavMetrics.pagePadding
            columns: 2
            spacing: 12
            readonly property real cardWidth: (width - spacing) / 2

            Repeater {
                model: page.screen.figures

                delegate: ConsoleFigureCard {
                    required property consoleFigure modelData
                    width: grid.cardWidth
                    figure: modelData
                }
            }
        }
    }
}
