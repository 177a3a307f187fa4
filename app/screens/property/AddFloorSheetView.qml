import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Property

// "Nuevo piso": the floor number and, when the building has towers, an
// optional tower. "Crear piso" hands both to the units tab (`opener`).
KavSheetFrame {
    id: view

    required property var towers
    property AdminUnidadesScreen opener: null

    readonly property AddFloorSheet logic: AddFloorSheet {
        towers: view.towers
        opener: view.opener
    }

    title: "Nuevo piso"
    implicitWidth: 390

    ColumnLayout {
        spacing: KavMetrics.spaceL

        KavFormField {
            Layout.fillWidth: true
            label: "Número de piso"
            required: true

            KavTextField {
                text: view.logic.number
                onTextChanged: view.logic.number = text
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                enterKeyType: Qt.EnterKeyDone
            }
        }
        KavFormField {
            Layout.fillWidth: true
            visible: view.logic.hasTowers
            label: "Torre (opcional)"

            KavDropdown {
                model: view.logic.towerNames
                currentIndex: view.logic.towerIndex
                placeholderText: "Sin torre"
                onActivated: index => view.logic.towerIndex = index
            }
        }
        BrutalButton {
            expand: true
            text: "Crear piso"
            onClicked: view.logic.submit()
        }
        // Any spare height (a tall window) goes below the button.
        Item {
            Layout.fillHeight: true
        }
    }
}
