import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console

// The request traces, in the console shell's body: method chips, the company
// and user fields with the search button, the cards and "Cargar más".
Rectangle {
    id: page

    // On a wide window this detail opens beside the list.
    readonly property var detailViews: ["TraceDetailSheetView"]

    readonly property SuperAdminTrazasScreen logic: SuperAdminTrazasScreen {
        Component.onCompleted: load()
    }

    color: KavTheme.palette.background

    KavLoadingState {
        anchors.fill: parent
        visible: page.logic.showLoadingState
        message: "Cargando trazas..."
    }

    KavRefreshListView {
        id: list
        anchors.fill: parent
        visible: !page.logic.showLoadingState
        refreshing: page.logic.refreshing
        onRefresh: page.logic.load()
        model: page.logic.items
        spacing: KavMetrics.spaceS
        bottomMargin: KavMetrics.pagePadding

        header: ColumnLayout {
            x: KavMetrics.pagePadding
            width: list.width - 2 * KavMetrics.pagePadding
            spacing: KavMetrics.spaceM

            KavPageHeader {
                Layout.fillWidth: true
                Layout.topMargin: KavMetrics.pagePadding
                title: "Trazas"
                subtitle: page.logic.subtitle
            }
            ConsoleChipRow {
                Layout.fillWidth: true
                chips: page.logic.methodChips
                onChosen: code => page.logic.methodFilter = code
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: KavMetrics.spaceS

                KavTextField {
                    Layout.fillWidth: true
                    placeholderText: "ID empresa"
                    searchField: true
                    autocorrect: false
                    enterKeyType: Qt.EnterKeySearch
                    text: page.logic.companyId
                    onTextChanged: page.logic.companyId = text
                    onSubmitted: page.logic.search()
                }
                KavTextField {
                    Layout.fillWidth: true
                    placeholderText: "ID usuario"
                    autocorrect: false
                    enterKeyType: Qt.EnterKeySearch
                    text: page.logic.userId
                    onTextChanged: page.logic.userId = text
                    onSubmitted: page.logic.search()
                }
                KavIconButton {
                    icon: "search"
                    name: "Buscar"
                    onClicked: page.logic.search()
                }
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
                icon: "📜"
                title: "Sin registros"
                message: "No hay trazas con estos filtros."
            }
            Item {
                implicitHeight: KavMetrics.spaceXs
            }
        }

        delegate: TraceCard {
            required property auditLog modelData
            x: KavMetrics.pagePadding
            width: list.width - 2 * KavMetrics.pagePadding - KavMetrics.shadowOffset
            trace: modelData
            onClicked: page.logic.openDetail(modelData.id)
        }

        footer: LoadMoreFooter {
            width: list.width
            shown: page.logic.showLoadMore
            onClicked: page.logic.loadMore()
        }
    }
}
