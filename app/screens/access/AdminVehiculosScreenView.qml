import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Access

// The building's vehicle register, in the admin shell's body: the count per
// type, the search, and the vehicles with their QR.
Rectangle {
    id: page

    // On a wide window this detail opens beside the list.
    readonly property var detailViews: ["VehicleQrSheetView"]

    required property string buildingId
    readonly property AdminVehiculosScreen logic: AdminVehiculosScreen {
        buildingId: page.buildingId
        Component.onCompleted: load()
    }

    color: KavTheme.palette.background

    KavLoadingState {
        anchors.fill: parent
        visible: page.logic.loading
        message: "Cargando vehículos..."
    }

    KavRefreshListView {
        id: list
        anchors.fill: parent
        visible: !page.logic.loading
        onRefresh: page.logic.load()
        model: page.logic.vehicles
        spacing: KavMetrics.spaceM
        bottomMargin: KavMetrics.pagePadding

        header: ColumnLayout {
            x: KavMetrics.pagePadding
            width: list.width - 2 * KavMetrics.pagePadding
            spacing: KavMetrics.spaceM

            KavPageHeader {
                Layout.fillWidth: true
                Layout.topMargin: KavMetrics.pagePadding
                title: "Vehículos"
                subtitle: "Vehículos registrados por los residentes"
            }
            Grid {
                id: tiles
                Layout.fillWidth: true
                visible: !page.logic.hasError
                columns: 3
                spacing: 8
                readonly property real tileWidth: (width - 2 * spacing) / 3

                Repeater {
                    model: page.logic.typeSummary

                    delegate: KavCountTile {
                        required property var modelData
                        width: tiles.tileWidth
                        icon: modelData.icon
                        label: modelData.label
                        count: modelData.count
                    }
                }
            }
            KavTextField {
                Layout.fillWidth: true
                leadingIcon: "search"
                searchField: true
                placeholderText: "Buscar por placa, marca, propietario o unidad..."
                formLabel: "Buscar"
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
            KavEmptyState {
                Layout.fillWidth: true
                visible: page.logic.showEmpty
                icon: "🚗"
                title: "Sin vehículos"
                message: "No hay vehículos que coincidan con la búsqueda."
            }
            Item {
                implicitHeight: KavMetrics.spaceXs
            }
        }

        delegate: VehicleCard {
            required property vehicle modelData
            x: KavMetrics.pagePadding
            width: list.width - 2 * KavMetrics.pagePadding
            entry: modelData
            register: true
            onQrClicked: page.logic.openQr(modelData.id, modelData.plate)
        }
    }
}
