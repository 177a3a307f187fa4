import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// "Nuevo reclamo": the type chips, title, description, the error and
// "Enviar reclamo".
KavSheetFrame {
    id: view

    readonly property CreateClaimSheet logic: CreateClaimSheet {}

    title: "Nuevo reclamo"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            KavFormField {
                Layout.fillWidth: true
                label: "Tipo"

                ChipOptionRow {
                    property string formLabel
                    enabled: !view.logic.loading
                    options: view.logic.typeChips
                    onChosen: value => view.logic.type = value
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Título"
                required: true

                KavTextField {
                    text: view.logic.title
                    onTextChanged: view.logic.title = text
                    readOnly: view.logic.loading
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Descripción"
                required: true

                KavTextField {
                    lines: 4
                    text: view.logic.description
                    onTextChanged: view.logic.description = text
                    readOnly: view.logic.loading
                }
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: view.logic.hasError
                message: view.logic.error
            }
            BrutalButton {
                expand: true
                text: "Enviar reclamo"
                loading: view.logic.loading
                enabled: !view.logic.loading
                onClicked: view.logic.submit()
            }
        }
    }
}
