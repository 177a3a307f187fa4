import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Communications

// "Nueva alerta": the type chips, title, message, the error and "Enviar
// alerta".
KavSheetFrame {
    id: view

    required property string buildingId
    readonly property SendAlertSheet logic: SendAlertSheet {
        buildingId: view.buildingId
    }

    title: "Nueva alerta"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            KavFormField {
                Layout.fillWidth: true
                label: "Tipo"

                Flow {
                    spacing: KavMetrics.spaceS

                    Repeater {
                        model: view.logic.typeChoices

                        delegate: KavChip {
                            required property var modelData
                            text: modelData.label
                            selected: modelData.type === view.logic.type
                            onClicked: view.logic.type = modelData.type
                        }
                    }
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Título"
                required: true

                KavTextField {
                    text: view.logic.title
                    onTextChanged: view.logic.title = text
                    readOnly: view.logic.sending
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Mensaje"
                required: true

                KavTextField {
                    lines: 3
                    text: view.logic.alertMessage
                    onTextChanged: view.logic.alertMessage = text
                    readOnly: view.logic.sending
                }
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: view.logic.hasError
                message: view.logic.error
            }
            BrutalButton {
                expand: true
                text: "Enviar alerta"
                variant: BrutalButtonVariant.Danger
                loading: view.logic.sending
                enabled: !view.logic.sending
                onClicked: view.logic.submit()
            }
        }
    }
}
