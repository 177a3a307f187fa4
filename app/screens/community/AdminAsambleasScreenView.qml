import QtQuick
import MobileUi
import Kavelo
import Kavelo.Community

// The building's assemblies, in the admin shell's body: the cards with pull
// to refresh, and the floating "+".
Item {
    id: page

    required property string buildingId
    readonly property AdminAsambleasScreen logic: AdminAsambleasScreen {
        buildingId: page.buildingId
        Component.onCompleted: load()
    }

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        loadingText: "Cargando..."
        empty: page.logic.empty
        emptyIcon: "🗳️"
        emptyTitle: "Sin asambleas"
        emptyMessage: "Toca \"+\" para crear la primera asamblea."
        refreshable: true
        retryable: false

        KavRefreshListView {
            id: list
            objectName: "assemblyList"
            model: page.logic.assemblies
            spacing: KavMetrics.spaceM
            topMargin: KavMetrics.pagePadding
            // Room for the floating button under the last card.
            bottomMargin: 56 + 2 * KavMetrics.pagePadding
            refreshing: page.logic.loading
            onRefresh: page.logic.load()

            delegate: AdminAssemblyCard {
                required property adminAssembly modelData
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                entry: modelData
                onActionClicked: page.logic.advance(modelData.id)
                onShareMinutesClicked: page.logic.shareMinutes(modelData.id)
                onPrintMinutesClicked: page.logic.printMinutes(modelData.id)
            }
        }
    }

    KavFab {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: KavMetrics.pagePadding
        icon: "add"
        name: "Nueva asamblea"
        onClicked: page.logic.create()
    }
}
