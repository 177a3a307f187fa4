import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console

// The platform's companies, in the console shell's body: the header with the
// count, the search, one card per company and the floating "+".
Item {
    id: page

    // On a wide window this detail opens beside the list.
    readonly property var detailViews: ["CompanyDetailSheetView"]

    readonly property SuperAdminEmpresasScreen logic: SuperAdminEmpresasScreen {
        Component.onCompleted: load()
    }

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        // Only the loading text while a load runs.
        loadingText: "Cargando empresas..."
        // The previous list stays under an error (shown in the header).
        error: ""
        empty: page.logic.empty
        emptyIcon: "🏢"
        emptyTitle: "Sin empresas"
        emptyMessage: "No hay empresas que coincidan con la búsqueda."
        refreshable: true

        header: ColumnLayout {
            spacing: KavMetrics.spaceM

            KavPageHeader {
                Layout.fillWidth: true
                title: "Empresas"
                subtitle: page.logic.subtitle
            }
            KavTextField {
                Layout.fillWidth: true
                leadingIcon: "search"
                searchField: true
                placeholderText: "Buscar por nombre o subdominio..."
                autocorrect: false
                text: page.logic.search
                onTextChanged: page.logic.search = text
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: page.logic.hasError
                message: page.logic.error
                retryable: true
                onRetry: page.logic.load()
            }
        }

        KavRefreshListView {
            id: list
            model: page.logic.companies
            spacing: KavMetrics.spaceM
            topMargin: KavMetrics.spaceS
            // Room for the floating button under the last card.
            bottomMargin: 56 + 2 * KavMetrics.pagePadding
            refreshing: page.logic.loading
            onRefresh: page.logic.load()

            delegate: CompanyCard {
                required property company modelData
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding - KavMetrics.shadowOffset
                entry: modelData
                onClicked: page.logic.openDetail(modelData.id)
            }
        }
    }

    KavFab {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: KavMetrics.pagePadding
        icon: "add"
        name: "Nueva empresa"
        onClicked: page.logic.create()
    }
}
