import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Parcels

// The building's parcels, in the admin shell's body: header, the status
// chips, the cards with the time each waited, and "Cargar más".
Rectangle {
    id: page

    required property string buildingId
    readonly property AdminPaquetesScreen logic: AdminPaquetesScreen {
        buildingId: page.buildingId
        Component.onCompleted: load()
    }

    color: KavTheme.palette.background

    KavRefreshListView {
        id: list
        anchors.fill: parent
        refreshing: page.logic.refreshing
        onRefresh: page.logic.load()
        model: page.logic.parcels
        spacing: KavMetrics.spaceM
        bottomMargin: KavMetrics.pagePadding

        header: ColumnLayout {
            x: KavMetrics.pagePadding
            width: list.width - 2 * KavMetrics.pagePadding
            spacing: KavMetrics.spaceM

            KavPageHeader {
                Layout.fillWidth: true
                Layout.topMargin: KavMetrics.pagePadding
                title: "Paquetes"
                subtitle: "Paquetes recibidos en recepción"
            }
            Flow {
                Layout.fillWidth: true
                spacing: KavMetrics.spaceS

                Repeater {
                    model: page.logic.filterLabels

                    delegate: KavChip {
                        required property string modelData
                        required property int index
                        text: modelData
                        selected: index === page.logic.filterIndex
                        onClicked: page.logic.filterIndex = index
                    }
                }
            }
            KavLoadingState {
                Layout.fillWidth: true
                Layout.preferredHeight: 160
                visible: page.logic.showLoadingState
                message: "Cargando paquetes..."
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
                icon: "📦"
                title: "Sin paquetes"
                message: page.logic.emptyMessage
            }
            Item {
                implicitHeight: KavMetrics.spaceXs
            }
        }

        delegate: ParcelCard {
            required property parcel modelData
            x: KavMetrics.pagePadding
            width: list.width - 2 * KavMetrics.pagePadding
            entry: modelData
            showWaited: true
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
}
