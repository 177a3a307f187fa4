import QtQuick
import MobileUi
import Kavelo
import Kavelo.Finance

// The building's fees, in the admin shell's body: header with the way to
// the payment methods, the fee cards with pull to refresh, the floating "+"
// and the receipt viewer.
Item {
    id: page

    // On a wide window this detail opens beside the list.
    readonly property var detailViews: ["PaymentHistorySheetView"]

    required property string buildingId
    readonly property AdminCuotasScreen logic: AdminCuotasScreen {
        buildingId: page.buildingId
        Component.onCompleted: load()
    }

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        loadingText: "Cargando cuotas..."
        // A failed reload keeps the previous fees, under the error.
        error: page.logic.empty ? page.logic.error : ""
        empty: page.logic.empty
        emptyIcon: "💳"
        emptyTitle: "Sin cuotas"
        emptyMessage: "Todavía no hay cuotas registradas."
        refreshable: true
        headerWhileLoading: false

        header: KavPageHeader {
            title: "Cuotas"
            subtitle: "Expensas y cuotas de mantenimiento"

            trailing: KavIconButton {
                icon: "qr_code_2"
                name: "Métodos de pago"
                onClicked: page.logic.openPaymentMethods()
            }
        }

        KavRefreshListView {
            id: list
            model: page.logic.fees
            spacing: KavMetrics.spaceM
            topMargin: KavMetrics.spaceS
            // Room for the floating button under the last card.
            bottomMargin: 56 + 2 * KavMetrics.pagePadding
            refreshing: page.logic.loading
            onRefresh: page.logic.load()
            // Cards leaving the view are kept and refilled with the next
            // fee instead of being destroyed and built again.
            reuseItems: true

            header: Item {
                width: list.width
                height: stale.visible ? stale.implicitHeight + KavMetrics.spaceM : 0

                KavErrorAlert {
                    id: stale
                    x: KavMetrics.pagePadding
                    width: parent.width - 2 * KavMetrics.pagePadding
                    visible: page.logic.hasError
                    message: page.logic.error
                    retryable: true
                    onRetry: page.logic.load()
                }
            }

            delegate: FeeCard {
                required property fee modelData
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                entry: modelData
                onRegisterClicked: page.logic.registerPayment(modelData.id)
                onPaymentsClicked: page.logic.showPayments(modelData.id)
                onReceiptClicked: viewer.show(modelData.receiptUrl)
            }
        }
    }

    KavFab {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: KavMetrics.pagePadding
        icon: "add"
        name: "Nueva cuota"
        onClicked: page.logic.create()
    }

    ImageViewerDialog {
        id: viewer
        objectName: "imageViewer"
    }
}
