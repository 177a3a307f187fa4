import QtQuick
import MobileUi
import Kavelo
import Kavelo.Property

// The "UNIDADES" tab of a building: towers and floors as chips (with their
// delete marks and "Agregar"), the tower filter, one card per unit, pull to
// refresh and the floating button for a new unit.
// (Not a bound-components file: in Qt 6.4 a ListView creates its header and
// footer in a context of its own, which bound components refuse.)
Item {
    id: page

    required property string buildingId

    readonly property AdminUnidadesScreen logic: AdminUnidadesScreen {
        buildingId: page.buildingId
        Component.onCompleted: load()
    }

    Rectangle {
        anchors.fill: parent
        color: KavTheme.palette.background
    }

    KavLoadingState {
        anchors.fill: parent
        visible: page.logic.loading
        message: "Cargando..."
    }

    KavRefreshListView {
        id: list
        anchors.fill: parent
        visible: !page.logic.loading
        model: page.logic.units
        spacing: KavMetrics.spaceM
        onRefresh: page.logic.load()

        header: UnitsTabHeader {
            x: KavMetrics.pagePadding
            width: list.width - 2 * KavMetrics.pagePadding
            logic: page.logic
        }

        delegate: UnitCard {
            required property unit modelData
            x: KavMetrics.pagePadding
            width: list.width - 2 * KavMetrics.pagePadding
            entry: modelData
            onDeleteClicked: page.logic.deleteUnit(modelData.id)
        }

        // Room for the floating button under the last card.
        footer: Item {
            width: list.width
            height: 56 + 2 * KavMetrics.pagePadding
        }
    }

    // The header grows when the data arrives; a ListView keeps its first
    // row in place then, which would push the header out of sight.
    Connections {
        target: list.headerItem
        function onHeightChanged() {
            list.positionViewAtBeginning()
        }
    }

    KavFab {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: KavMetrics.pagePadding
        icon: "add_home"
        name: "Nueva unidad"
        onClicked: page.logic.addUnit()
    }

    KavTextPromptDialog {
        id: towerPrompt
        title: "Nueva torre"
        label: "Nombre"
        placeholderText: "Torre A"
        confirmText: "Crear"
        cancelText: "Cancelar"
        onAccepted: text => page.logic.closeTowerPrompt(text)
        onRejected: page.logic.closeTowerPrompt("")
    }
    Binding {
        target: towerPrompt
        property: "visible"
        value: page.logic.towerPromptOpen
    }
}
