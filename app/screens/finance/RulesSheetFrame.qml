import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// The frame of a rules sheet (RulesSheet): what the rules do (`intro`), the
// rules with their switch, and "Nueva regla" opening the form in its place:
// "Nombre", the kind's own fields (the children), the error and "Guardar
// regla".
KavSheetFrame {
    id: frame

    // The sheet's class (a RulesSheet).
    required property var logic
    property string intro
    default property alias fields: kindFields.data

    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceM

            KavBodyText {
                Layout.fillWidth: true
                text: frame.intro
                size: 13
                opacity: 0.75
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            KavBodyText {
                Layout.fillWidth: true
                visible: !frame.logic.hasRules
                text: "Sin reglas configuradas todavía."
                size: 14
                opacity: 0.6
                Accessible.name: text
            }
            Repeater {
                model: frame.logic.rows

                RuleCard {
                    required property ruleRow modelData
                    Layout.fillWidth: true
                    name: modelData.name
                    detail: modelData.detailLine
                    toggleLabel: modelData.toggleLabel
                    active: modelData.isActive
                    onToggleClicked: frame.logic.toggle(modelData.id)
                }
            }
            BrutalButton {
                expand: true
                visible: !frame.logic.formOpen
                variant: BrutalButtonVariant.Secondary
                icon: "add"
                text: "Nueva regla"
                onClicked: frame.logic.openForm()
            }
            ColumnLayout {
                Layout.fillWidth: true
                visible: frame.logic.formOpen
                spacing: KavMetrics.spaceM

                KavFormField {
                    Layout.fillWidth: true
                    label: "Nombre"
                    required: true

                    KavTextField {
                        text: frame.logic.name
                        onTextChanged: frame.logic.name = text
                    }
                }
                ColumnLayout {
                    id: kindFields
                    Layout.fillWidth: true
                    spacing: KavMetrics.spaceM
                }
                KavErrorAlert {
                    Layout.fillWidth: true
                    visible: frame.logic.hasError
                    message: frame.logic.error
                }
                BrutalButton {
                    expand: true
                    text: "Guardar regla"
                    loading: frame.logic.loading
                    onClicked: frame.logic.save()
                }
            }
        }
    }
}
