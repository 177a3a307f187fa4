import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// "Reglas de multas": how surcharges add up, the rules with their switch,
// and the form of a new rule: type and amount, grace days and frequency.
RulesSheetFrame {
    id: view

    required property string buildingId
    required property var items
    required property QtObject owner
    readonly property PenaltyRulesSheet penalty: PenaltyRulesSheet {
        buildingId: view.buildingId
        items: view.items
        owner: view.owner
    }

    logic: view.penalty
    title: "Reglas de multas"
    intro: "Al aplicar multas, cada cuota vencida acumula la suma de las reglas activas cuyos días de gracia ya pasaron. Reemplaza el recargo anterior."

    RowLayout {
        Layout.fillWidth: true
        spacing: KavMetrics.spaceM

        KavFormField {
            Layout.fillWidth: true
            label: "Tipo"
            required: true

            KavDropdown {
                model: view.penalty.typeLabels
                currentIndex: view.penalty.typeIndex
                onActivated: index => view.penalty.typeIndex = index
            }
        }
        KavFormField {
            Layout.fillWidth: true
            label: "Monto"
            required: true

            KavTextField {
                text: view.penalty.amount
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                onTextChanged: view.penalty.amount = text
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: KavMetrics.spaceM

        KavFormField {
            Layout.fillWidth: true
            label: "Días de gracia"
            required: true

            KavTextField {
                text: view.penalty.graceDays
                inputMethodHints: Qt.ImhDigitsOnly
                onTextChanged: view.penalty.graceDays = text
            }
        }
        KavFormField {
            Layout.fillWidth: true
            label: "Frecuencia"
            required: true

            KavDropdown {
                model: view.penalty.frequencyLabels
                currentIndex: view.penalty.frequencyIndex
                onActivated: index => view.penalty.frequencyIndex = index
            }
        }
    }
}
