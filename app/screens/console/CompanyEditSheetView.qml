import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console

// "Editar datos": name, phone, custom domain and plan, with the hint when
// the plan changes.
KavSheetFrame {
    id: view

    required property company company
    readonly property CompanyEditSheet logic: CompanyEditSheet {
        company: view.company
    }

    title: "Editar datos"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            KavBodyText {
                Layout.fillWidth: true
                text: view.company.address
                size: 13
                opacity: 0.6
                Accessible.name: text
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Nombre"
                required: true

                KavTextField {
                    text: view.logic.name
                    onTextChanged: view.logic.name = text
                    readOnly: view.logic.saving
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Teléfono"

                KavTextField {
                    placeholderText: "Dejar vacío para no cambiar"
                    inputMethodHints: Qt.ImhDialableCharactersOnly
                    text: view.logic.phone
                    onTextChanged: view.logic.phone = text
                    readOnly: view.logic.saving
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Dominio personalizado"

                KavTextField {
                    placeholderText: "Dejar vacío para no cambiar"
                    inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                    autocorrect: false
                    text: view.logic.customDomain
                    onTextChanged: view.logic.customDomain = text
                    readOnly: view.logic.saving
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Plan"

                KavSegmentedControl {
                    model: view.logic.planLabels
                    currentIndex: view.logic.planIndex
                    onActivated: index => view.logic.planIndex = index
                }
            }
            KavBodyText {
                Layout.fillWidth: true
                visible: view.logic.showPlanHint
                text: "Cambiar de plan reinicia las funcionalidades a las del nuevo plan por defecto."
                size: 12
                color: "#B45309"
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: view.logic.hasError
                message: view.logic.error
            }
            BrutalButton {
                expand: true
                text: "Guardar"
                loading: view.logic.saving
                enabled: !view.logic.saving
                onClicked: view.logic.submit()
            }
        }
    }
}
