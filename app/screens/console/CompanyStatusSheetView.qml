import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console

// "Cambiar estado": the four statuses with their descriptions, the internal
// note (not for "Activo") and "Confirmar".
KavSheetFrame {
    id: view

    required property company company
    readonly property CompanyStatusSheet logic: CompanyStatusSheet {
        company: view.company
    }

    title: "Cambiar estado"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceM

            KavBodyText {
                Layout.fillWidth: true
                text: view.logic.caption
                size: 13
                opacity: 0.7
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            Repeater {
                model: view.logic.options

                delegate: StatusOption {
                    required property var modelData
                    Layout.fillWidth: true
                    label: modelData.label
                    description: modelData.description
                    chosen: modelData.chosen
                    onClicked: view.logic.chosen = modelData.code
                }
            }
            KavFormField {
                Layout.fillWidth: true
                visible: view.logic.showNote
                label: "Nota interna (opcional)"

                KavTextField {
                    lines: 2
                    placeholderText: "Motivo o instrucciones para el equipo"
                    text: view.logic.note
                    onTextChanged: view.logic.note = text
                    readOnly: view.logic.saving
                }
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: view.logic.hasError
                message: view.logic.error
            }
            BrutalButton {
                expand: true
                text: "Confirmar"
                loading: view.logic.saving
                enabled: view.logic.canConfirm
                onClicked: view.logic.submit()
            }
        }
    }
}
