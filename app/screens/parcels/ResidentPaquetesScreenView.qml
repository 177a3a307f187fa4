import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Parcels

// The resident's "Paquetes": the parcels waiting at the desk with their
// pickup QR and code, then "Entregados (últimos 30 días)"; pull to refresh.
Item {
    id: page

    readonly property ResidentPaquetesScreen logic: ResidentPaquetesScreen {
        Component.onCompleted: load()
    }

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        loadingText: "Cargando paquetes..."
        empty: page.logic.empty
        emptyIcon: "📦"
        emptyTitle: "Sin paquetes"
        emptyMessage: "Cuando recepción reciba un paquete para tu unidad, aparecerá aquí con su código de retiro."
        refreshable: true

        header: KavPageHeader {
            title: "Paquetes"
            subtitle: "Tus paquetes en recepción"
        }

        KavRefreshListView {
            id: list
            model: page.logic.parcels
            spacing: KavMetrics.spaceM
            topMargin: KavMetrics.spaceS
            bottomMargin: KavMetrics.pagePadding
            refreshing: page.logic.loading
            onRefresh: page.logic.load()

            delegate: ColumnLayout {
                id: row
                required property parcel modelData
                required property int index
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                spacing: KavMetrics.spaceS

                KavEyebrowText {
                    Layout.fillWidth: true
                    Layout.topMargin: row.index > 0 ? KavMetrics.spaceM : 0
                    visible: row.index === page.logic.historyStart
                    text: "Entregados (últimos 30 días)"
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                ParcelCard {
                    Layout.fillWidth: true
                    entry: row.modelData
                    showUnit: false
                    showCode: true
                }
            }
        }
    }
}
