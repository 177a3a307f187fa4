pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo

// The "UNIDADES" tab of a building: towers and floors as chips (with their
// delete marks and "Agregar"), the tower filter, one card per unit, pull to
// refresh and the floating button for a new unit.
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

        header: ColumnLayout {
            x: KavMetrics.pagePadding
            width: list.width - 2 * KavMetrics.pagePadding
            spacing: KavMetrics.spaceM

            KavPageHeader {
                Layout.fillWidth: true
                Layout.topMargin: KavMetrics.pagePadding
                title: "Unidades"
                subtitle: "Torres, pisos y departamentos"
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: page.logic.hasError
                message: page.logic.error
                retryable: true
                onRetry: page.logic.load()
            }

            SectionCaption {
                Layout.fillWidth: true
                text: "TORRES"
                actionName: "Agregar torre"
                onAction: page.logic.addTower()
            }
            Flow {
                Layout.fillWidth: true
                spacing: KavMetrics.spaceS

                KavChip {
                    text: "Todas"
                    selected: page.logic.allTowers
                    onClicked: page.logic.clearFilter()
                }
                Repeater {
                    model: page.logic.towerChips

                    delegate: KavChip {
                        required property chipOption modelData
                        text: modelData.label
                        selected: modelData.selected
                        removable: true
                        onClicked: page.logic.selectTower(modelData.value)
                        onRemoveClicked: page.logic.deleteTower(modelData.value)
                    }
                }
            }
            KavBodyText {
                visible: !page.logic.hasTowers
                text: "Sin torres — opcional"
                size: 13
                opacity: 0.6
                Accessible.name: text
            }

            SectionCaption {
                Layout.fillWidth: true
                text: "PISOS"
                actionName: "Agregar piso"
                onAction: page.logic.addFloor()
            }
            Flow {
                Layout.fillWidth: true
                visible: page.logic.hasFloors
                spacing: KavMetrics.spaceS

                Repeater {
                    model: page.logic.floorChips

                    delegate: KavChip {
                        required property chipOption modelData
                        text: modelData.label
                        removable: true
                        onRemoveClicked: page.logic.deleteFloor(modelData.value)
                    }
                }
            }
            KavBodyText {
                visible: !page.logic.hasFloors
                text: "Sin pisos todavía"
                size: 13
                opacity: 0.6
                Accessible.name: text
            }

            SectionCaption {
                Layout.fillWidth: true
                text: "UNIDADES"
            }
            KavEmptyState {
                Layout.fillWidth: true
                visible: page.logic.unitsEmpty
                icon: "🏠"
                title: "Sin unidades"
                message: "Toca \"+\" para crear la primera unidad."
            }
            Item {
                implicitHeight: 0
            }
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
