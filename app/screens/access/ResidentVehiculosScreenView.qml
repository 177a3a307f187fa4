import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Access

// The resident's tab "Vehículos": his vehicles with their QR and deletion,
// pull to refresh, and the floating "+" that opens the registration sheet.
Rectangle {
    id: page

    readonly property ResidentVehiculosScreen logic: ResidentVehiculosScreen {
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
        bottomMargin: KavMetrics.pagePadding + 56 + KavMetrics.spaceL

        header: ColumnLayout {
            x: KavMetrics.pagePadding
            width: list.width - 2 * KavMetrics.pagePadding
            spacing: KavMetrics.spaceM

            KavPageHeader {
                Layout.fillWidth: true
                Layout.topMargin: KavMetrics.pagePadding
                title: "Vehículos"
                subtitle: "Tus vehículos registrados"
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
                visible: page.logic.empty && !page.logic.hasError
                icon: "🚗"
                title: "Sin vehículos"
                message: "Toca \"+\" para registrar un vehículo."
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
            onQrClicked: page.logic.openQr(modelData.id, modelData.plate)
            onDeleteClicked: page.logic.remove(modelData.id)
        }
    }

    KavFab {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: KavMetrics.pagePadding
        icon: "add"
        name: "Registrar vehículo"
        onClicked: page.logic.openCreate()
    }
}
