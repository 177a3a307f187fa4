import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// The provider's home: the top bar "Mis reclamos" with the log-out icon,
// then the claims assigned to him with pull to refresh; a card opens the
// provider sheet.
Rectangle {
    id: page

    readonly property ProviderReclamosScreen logic: ProviderReclamosScreen {
        Component.onCompleted: load()
    }

    color: KavTheme.palette.background

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PageTopBar {
            Layout.fillWidth: true
            title: "Mis reclamos"
            canGoBack: false
            actionIcon: "logout"
            actionName: "Cerrar sesión"
            onAction: page.logic.logout()
        }
        KavScreenScaffold {
            Layout.fillWidth: true
            Layout.fillHeight: true
            logic: page.logic
            // A reload keeps the list in view, with the pull spinner over it.
            loading: page.logic.loading && page.logic.empty
            loadingText: "Cargando reclamos..."
            empty: page.logic.empty
            emptyIcon: "🛠️"
            emptyTitle: "Sin reclamos asignados"
            emptyMessage: "Cuando te asignen uno, aparecerá aquí."
            refreshable: true

            KavRefreshListView {
                id: list
                model: page.logic.claims
                spacing: KavMetrics.spaceM
                topMargin: KavMetrics.pagePadding
                bottomMargin: KavMetrics.pagePadding
                refreshing: page.logic.loading
                onRefresh: page.logic.load()

                delegate: ProviderClaimCard {
                    required property claim modelData
                    x: KavMetrics.pagePadding
                    width: list.width - 2 * KavMetrics.pagePadding
                    entry: modelData
                    onClicked: page.logic.open(modelData.id)
                }
            }
        }
    }
}
