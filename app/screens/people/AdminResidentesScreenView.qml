import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.People

// The residents of the building, in the admin shell's body: header with the
// bulk import, type chips, the list with "Cargar más", and the floating
// button that adds one resident.
Rectangle {
    id: page

    required property string buildingId
    readonly property AdminResidentesScreen logic: AdminResidentesScreen {
        buildingId: page.buildingId
        Component.onCompleted: load()
    }

    color: KavTheme.palette.background

    KavLoadingState {
        anchors.fill: parent
        visible: page.logic.showLoadingState
        message: "Cargando residentes..."
    }

    KavRefreshListView {
        id: list
        anchors.fill: parent
        visible: !page.logic.showLoadingState
        refreshing: page.logic.refreshing
        onRefresh: page.logic.refresh()
        model: page.logic.residents
        spacing: KavMetrics.spaceM
        bottomMargin: KavMetrics.pagePadding + 56 + KavMetrics.spaceL

        header: ColumnLayout {
            x: KavMetrics.pagePadding
            width: list.width - 2 * KavMetrics.pagePadding
            spacing: KavMetrics.spaceM

            KavPageHeader {
                Layout.fillWidth: true
                Layout.topMargin: KavMetrics.pagePadding
                title: "Residentes"
                subtitle: "Residentes vinculados a unidades"
                trailing: KavIconButton {
                    icon: "upload_file"
                    name: "Carga masiva"
                    ToolTip.visible: hover.hovered
                    ToolTip.text: name
                    onClicked: page.logic.openBulkImport()

                    HoverHandler {
                        id: hover
                    }
                }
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
                icon: "🧑‍🤝‍🧑"
                title: "Sin residentes"
                message: "Todavía no hay residentes con este filtro."
            }
            Item {
                implicitHeight: KavMetrics.spaceXs
            }
        }

        delegate: ResidentCard {
            required property resident modelData
            x: KavMetrics.pagePadding
            width: list.width - 2 * KavMetrics.pagePadding
            resident: modelData
        }

        footer: Item {
            width: list.width
            implicitHeight: more.visible ? more.implicitHeight + KavMetrics.spaceL : 0

            BrutalButton {
                id: more
                anchors.horizontalCenter: parent.horizontalCenter
                y: KavMetrics.spaceL
                visible: page.logic.showLoadMore
                variant: BrutalButtonVariant.Secondary
                text: "Cargar más"
                onClicked: page.logic.loadMore()
            }
        }
    }

    KavFab {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: KavMetrics.pagePadding
        icon: "person_add"
        name: "Agregar residente"
        onClicked: page.logic.openCreateResident()
    }
}
