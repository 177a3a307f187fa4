import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// "Métodos de pago" of a building, a page pushed from the fee list: header
// (with the way back), the methods with pull to refresh, the floating "+"
// and the delete confirmation.
Rectangle {
    id: page

    required property string buildingId
    readonly property AdminMetodosPagoScreen logic: AdminMetodosPagoScreen {
        buildingId: page.buildingId
        Component.onCompleted: load()
    }

    color: KavTheme.palette.background

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        loadingText: "Cargando métodos de pago..."
        empty: page.logic.empty
        emptyIcon: "📱"
        emptyTitle: "Sin métodos de pago"
        emptyMessage: "Agrega el QR de Yape o Plin para que tus residentes puedan pagar."
        refreshable: true

        header: RowLayout {
            spacing: KavMetrics.spaceXs

            KavIconButton {
                Layout.alignment: Qt.AlignTop
                icon: "arrow_back"
                name: "Atrás"
                onClicked: Navigator.pop()
            }
            KavPageHeader {
                Layout.fillWidth: true
                title: "Métodos de pago"
                subtitle: "QR de Yape, Plin u otros para tus residentes"
            }
        }

        KavRefreshListView {
            id: list
            model: page.logic.methods
            spacing: KavMetrics.spaceM
            topMargin: KavMetrics.spaceS
            bottomMargin: 56 + 2 * KavMetrics.pagePadding
            refreshing: page.logic.loading
            onRefresh: page.logic.load()

            delegate: MethodCard {
                required property paymentMethod modelData
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                entry: modelData
                onToggleClicked: page.logic.toggle(modelData.id)
                onDeleteClicked: page.logic.askDelete(modelData.id)
            }
        }
    }

    KavFab {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: KavMetrics.pagePadding
        icon: "add"
        name: "Nuevo método de pago"
        onClicked: page.logic.create()
    }

    KavConfirmDialog {
        id: confirm
        title: "¿Eliminar método de pago?"
        message: page.logic.deleteName
        onAccepted: page.logic.confirmDelete()
        onRejected: page.logic.cancelDelete()
    }
    Binding {
        target: confirm
        property: "visible"
        value: page.logic.confirmingDelete
    }
}
