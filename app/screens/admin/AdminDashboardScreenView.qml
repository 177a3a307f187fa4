pragma ComponentBehavior: Bound

import QtQuick
import MobileUi
import Kavelo

// The administrator's dashboard, in the body of the admin shell: the
// greeting, the company card (two buildings or more) and one card per
// building. Pull down to reload.
KavScreenScaffold {
    id: page

    readonly property AdminDashboardScreen screen: AdminDashboardScreen {
        Component.onCompleted: load()
    }

    logic: screen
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

    KavRefreshListView {
        id: list
        objectName: "dashboardList"
        model: page.screen.buildings
        spacing: 14
        topMargin: 4
        bottomMargin: 16 + KavMetrics.shadowOffset
        leftMargin: 16
        rightMargin: 16 + KavMetrics.shadowOffset
        refreshing: page.screen.loading
        onRefresh: page.screen.load()

        header: Item {
            width: list.width - list.leftMargin - list.rightMargin
            height: companyCard.visible ? companyCard.implicitHeight + list.spacing : 0

            CompanyFiguresCard {
                id: companyCard
                width: parent.width
                visible: page.screen.showCompanyCard
                caption: page.screen.companyCaption
                figures: page.screen.companyFigures
            }
        }

        delegate: BuildingFiguresCard {
            required property dashboardBuildingCard modelData
            width: list.width - list.leftMargin - list.rightMargin
            card: modelData
        }
    }
}
