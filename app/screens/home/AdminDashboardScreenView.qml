pragma ComponentBehavior: Bound

import QtQuick
import MobileUi
import Kavelo
import Kavelo.Home

// The administrator's dashboard, in the body of the admin shell: the
// greeting, the company card (two buildings or more) and one card per
// building. Pull down to reload.
KavScreenScaffold {
    id: page

    readonly property AdminDashboardScreen screen: AdminDashboardScreen {
        Component.onCompleted: load()
    }

    logic: screen
    refreshable: true
    contentPadding: 16
    loadingText: "Cargando edificios..."
    empty: screen.empty
    emptyIcon: "🏢"
    emptyTitle: "Sin edificios"
    emptyMessage: "Aún no tienes edificios registrados"

    header: KavPageHeader {
        title: page.screen.title
        subtitle: "Edificios de tu empresa"
    }

    // One page-long row: the company card, then the building cards (a
    // company has a handful of buildings).
    KavRefreshListView {
        id: list
        objectName: "dashboardList"
        model: 1
        refreshing: page.screen.loading
        onRefresh: page.screen.load()

        delegate: Column {
            x: 16
            width: list.width - 32 - KavMetrics.shadowOffset
            topPadding: 4
            bottomPadding: 16 + KavMetrics.shadowOffset
            spacing: 14

            CompanyFiguresCard {
                width: parent.width
                visible: page.screen.showCompanyCard
                caption: page.screen.companyCaption
                figures: page.screen.companyFigures
            }
            Repeater {
                model: page.screen.buildings

                delegate: BuildingFiguresCard {
                    required property dashboardBuildingCard modelData
                    width: parent ? parent.width : 0
                    card: modelData
                }
            }
        }
    }
}
