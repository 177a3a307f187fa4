import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Access

// The building's visit history, in the admin shell's body: header, the
// cards with their check-in and check-out, "Cargar más", and the floating
// "+" that opens the new-visit form.
Rectangle {
    id: page

    required property string buildingId
    readonly property AdminVisitasScreen logic: AdminVisitasScreen {
        buildingId: page.buildingId
        Component.onCompleted: load()
    }

    color: KavTheme.palette.background

    KavLoadingState {
        anchors.fill: parent
        visible: page.logic.showLoadingState
        message: "Cargando visitas..."
    }

    KavRefreshListView {
        id: list
        anchors.fill: parent
        visible: !page.logic.showLoadingState
        refreshing: page.logic.refreshing
        onRefresh: page.logic.load()
        model: page.logic.visits
        spacing: KavMetrics.spaceM
        bottomMargin: KavMetrics.pagePadding + 56 + KavMetrics.spaceL

        header: ColumnLayout {
            x: KavMetrics.pagePadding
            width: list.width - 2 * KavMetrics.pagePadding
            spacing: KavMetrics.spaceM

            KavPageHeader {
                Layout.fillWidth: true
                Layout.topMargin: KavMetrics.pagePadding
                title: "Visitas"
                subtitle: "Historial de visitas del edificio"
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
                icon: "🛂"
                title: "Sin visitas"
                message: "Todavía no se han registrado visitas."
            }
            Item {
                implicitHeight: KavMetrics.spaceXs
            }
        }

        delegate: VisitCard {
            required property visit modelData
            x: KavMetrics.pagePadding
            width: list.width - 2 * KavMetrics.pagePadding
            entry: modelData
            history: true
            onCheckInClicked: page.logic.checkIn(modelData.id)
            onCheckOutClicked: page.logic.checkOut(modelData.id)
        }

        footer: Item {
            width: list.width
            implicitHeight: more.visible ? more.implicitHeight + KavMetrics.spaceL : 0

            KavTextButton {
                id: more
                anchors.horizontalCenter: parent.horizontalCenter
                y: KavMetrics.spaceL
                visible: page.logic.showLoadMore
                text: "Cargar más"
                onClicked: page.logic.loadMore()
            }
        }
    }

    KavFab {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: KavMetrics.pagePadding
        icon: "add"
        name: "Nueva visita"
        onClicked: page.logic.openCreate()
    }
}
