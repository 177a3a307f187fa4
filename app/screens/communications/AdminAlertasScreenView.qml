import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Communications

// The building's mass alerts, in the admin shell's body: header, the six
// type tiles, the list with pull to refresh and the floating loudspeaker.
Item {
    id: page

    required property string buildingId
    readonly property AdminAlertasScreen logic: AdminAlertasScreen {
        buildingId: page.buildingId
        Component.onCompleted: load()
    }

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        // A reload keeps the list in view, with the pull spinner over it.
        loading: page.logic.loading && page.logic.empty
        loadingText: "Cargando alertas..."
        empty: page.logic.empty
        emptyIcon: "📢"
        emptyTitle: "Sin alertas"
        emptyMessage: "Todavía no se han enviado alertas."
        refreshable: true

        header: ColumnLayout {
            spacing: KavMetrics.spaceM

            KavPageHeader {
                Layout.fillWidth: true
                title: "Alertas"
                subtitle: "Notificaciones masivas de emergencia"
            }
            Grid {
                id: tiles
                Layout.fillWidth: true
                visible: page.logic.showTiles
                columns: 3
                spacing: 8
                readonly property real tileWidth: (width - 2 * spacing) / 3

                Repeater {
                    model: page.logic.typeCounts

                    delegate: KavCountTile {
                        required property var modelData
                        width: tiles.tileWidth
                        height: tiles.tileWidth / 1.5
                        icon: modelData.icon
                        label: modelData.label
                        count: modelData.count
                    }
                }
            }
        }

        KavRefreshListView {
            id: list
            model: page.logic.alerts
            spacing: KavMetrics.spaceM
            topMargin: KavMetrics.spaceS
            // Room for the floating button under the last card.
            bottomMargin: 56 + 2 * KavMetrics.pagePadding
            refreshing: page.logic.loading
            onRefresh: page.logic.load()

            delegate: AlertCard {
                required property alert modelData
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                entry: modelData
                onDeleteClicked: page.logic.remove(modelData.id)
            }
        }
    }

    KavFab {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: KavMetrics.pagePadding
        icon: "campaign"
        name: "Nueva alerta"
        onClicked: page.logic.send()
    }
}
