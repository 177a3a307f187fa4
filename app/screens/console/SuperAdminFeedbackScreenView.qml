import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console

// The feedback inbox, in the console shell's body: type and status chips,
// the cards with "Cargar más", pull to refresh.
Rectangle {
    id: page

    // On a wide window this detail opens beside the list.
    readonly property var detailViews: ["FeedbackDetailSheetView"]

    readonly property SuperAdminFeedbackScreen logic: SuperAdminFeedbackScreen {
        Component.onCompleted: load()
    }

    color: KavTheme.palette.background

    KavLoadingState {
        anchors.fill: parent
        visible: page.logic.showLoadingState
        message: "Cargando feedback..."
    }

    KavRefreshListView {
        id: list
        anchors.fill: parent
        visible: !page.logic.showLoadingState
        refreshing: page.logic.refreshing
        onRefresh: page.logic.load()
        model: page.logic.items
        spacing: KavMetrics.spaceM
        bottomMargin: KavMetrics.pagePadding

        header: ColumnLayout {
            x: KavMetrics.pagePadding
            width: list.width - 2 * KavMetrics.pagePadding
            spacing: KavMetrics.spaceM

            KavPageHeader {
                Layout.fillWidth: true
                Layout.topMargin: KavMetrics.pagePadding
                title: "Feedback"
                subtitle: "Reportes de error y mejoras de las empresas"
            }
            ConsoleChipRow {
                Layout.fillWidth: true
                chips: page.logic.typeChips
                onChosen: code => page.logic.typeFilter = code
            }
            ConsoleChipRow {
                Layout.fillWidth: true
                chips: page.logic.statusChips
                onChosen: code => page.logic.statusFilter = code
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: page.logic.hasError
                message: page.logic.error
                retryable: true
                onRetry: page.logic.load()
            }
            KavEmptyState {
                Layout.fillWidth: true
                visible: page.logic.showEmpty
                icon: "💬"
                title: "Sin feedback"
                message: "No hay reportes con estos filtros."
            }
            Item {
                implicitHeight: KavMetrics.spaceXs
            }
        }

        delegate: FeedbackCard {
            required property feedbackItem modelData
            x: KavMetrics.pagePadding
            width: list.width - 2 * KavMetrics.pagePadding - KavMetrics.shadowOffset
            item: modelData
            onClicked: page.logic.openDetail(modelData.id)
        }

        footer: LoadMoreFooter {
            width: list.width
            shown: page.logic.showLoadMore
            onClicked: page.logic.loadMore()
        }
    }
}
