pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Property

// The top of the units tab, above the unit cards: header, load error, the
// tower chips (with "Todas" and the filter), the floor chips, and the
// "UNIDADES" caption with the empty state.
ColumnLayout {
    id: root

    required property AdminUnidadesScreen logic

    spacing: KavMetrics.spaceM

    KavPageHeader {
        Layout.fillWidth: true
        Layout.topMargin: KavMetrics.pagePadding
        title: "Unidades"
        subtitle: "Torres, pisos y departamentos"
    }
    KavErrorAlert {
        Layout.fillWidth: true
        visible: root.logic.hasError
        message: root.logic.error
        retryable: true
        onRetry: root.logic.load()
    }

    SectionCaption {
        Layout.fillWidth: true
        text: "TORRES"
        actionName: "Agregar torre"
        onAction: root.logic.addTower()
    }
    Flow {
        Layout.fillWidth: true
        spacing: KavMetrics.spaceS

        KavChip {
            text: "Todas"
            selected: root.logic.allTowers
            onClicked: root.logic.clearFilter()
        }
        Repeater {
            model: root.logic.towerChips

            delegate: KavChip {
                required property chipOption modelData
                text: modelData.label
                selected: modelData.selected
                removable: true
                onClicked: root.logic.selectTower(modelData.value)
                onRemoveClicked: root.logic.deleteTower(modelData.value)
            }
        }
    }
    KavBodyText {
        visible: !root.logic.hasTowers
        text: "Sin torres — opcional"
        size: 13
        opacity: 0.6
        Accessible.name: text
    }

    SectionCaption {
        Layout.fillWidth: true
        text: "PISOS"
        actionName: "Agregar piso"
        onAction: root.logic.addFloor()
    }
    Flow {
        Layout.fillWidth: true
        visible: root.logic.hasFloors
        spacing: KavMetrics.spaceS

        Repeater {
            model: root.logic.floorChips

            delegate: KavChip {
                required property chipOption modelData
                text: modelData.label
                removable: true
                onRemoveClicked: root.logic.deleteFloor(modelData.value)
            }
        }
    }
    KavBodyText {
        visible: !root.logic.hasFloors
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
        visible: root.logic.unitsEmpty
        icon: "🏠"
        title: "Sin unidades"
        message: "Toca \"+\" para crear la primera unidad."
    }
    Item {
        implicitHeight: 0
    }
}
