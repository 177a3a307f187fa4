import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo

// "Reglas de multas": how surcharges add up, the rules with their switch,
// and "Nueva regla" opening the form in its place.
KavSheetFrame {
    id: view

    required property string buildingId
    required property var items
    required property QtObject owner
    readonly property PenaltyRulesSheet logic: PenaltyRulesSheet {
        buildingId: view.buildingId
        items: view.items
        owner: view.owner
    }

    title: "Reglas de multas"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceM

            KavBodyText {
                Layout.fillWidth: true
                text: "Al aplicar multas, cada cuota vencida acumula la suma de las reglas activas cuyos días de gracia ya pasaron. Reemplaza el recargo anterior."
                size: 13
                opacity: 0.75
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            KavBodyText {
                Layout.fillWidth: true
                visible: !view.logic.hasRules
                text: "Sin reglas configuradas todavía."
                size: 14
                opacity: 0.6
                Accessible.name: text
            }
            Repeater {
                model: view.logic.items

                RuleCard {
                    required property penaltyRule modelData
                    Layout.fillWidth: true
                    name: modelData.name
                    detail: modelData.detailLine
                    toggleLabel: modelData.toggleLabel
                    active: modelData.isActive
                    onToggleClicked: view.logic.toggle(modelData.id)
                }
            }
            BrutalButton {
                expand: true
                visible: !view.logic.formOpen
                variant: BrutalButtonVariant.Secondary
                icon: "add"
                text: "Nueva regla"
                onClicked: view.logic.openForm()
            }
            ColumnLayout {
                Layout.fillWidth: true
                visible: view.logic.formOpen
                spacing: KavMetrics.spaceM

                KavFormField {
                    Layout.fillWidth: true
                    label: "Nombre"
                    required: true

                    KavTextField {
                        text: view.logic.name
                        onTextChanged: view.logic.name = text
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: KavMetrics.spaceM

                    KavFormField {
                        Layout.fillWidth: true
                        label: "Tipo"
                        required: true

                        KavDropdown {
                            model: view.logic.typeLabels
                            currentIndex: view.logic.typeIndex
                            onActivated: index => view.logic.typeIndex = index
                        }
                    }
                    KavFormField {
                        Layout.fillWidth: true
                        label: "Monto"
                        required: true

                        KavTextField {
                            text: view.logic.amount
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            onTextChanged: view.logic.amount = text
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
                            text: view.logic.graceDays
                            inputMethodHints: Qt.ImhDigitsOnly
                            onTextChanged: view.logic.graceDays = text
                        }
                    }
                    KavFormField {
                        Layout.fillWidth: true
                        label: "Frecuencia"
                        required: true

                        KavDropdown {
                            model: view.logic.frequencyLabels
                            currentIndex: view.logic.frequencyIndex
                            onActivated: index => view.logic.frequencyIndex = index
                        }
                    }
                }
                KavErrorAlert {
                    Layout.fillWidth: true
                    visible: view.logic.hasError
                    message: view.logic.error
                }
                BrutalButton {
                    expand: true
                    text: "Guardar regla"
                    loading: view.logic.loading
                    onClicked: view.logic.save()
                }
            }
        }
    }
}
