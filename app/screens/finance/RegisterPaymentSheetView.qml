import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// "Registrar pago": the fee and what is left of it, amount, date, how it
// was paid, the operation number, the optional evidence, the error and the
// submit button.
KavSheetFrame {
    id: view

    required property string buildingId
    required property fee fee
    readonly property RegisterPaymentSheet logic: RegisterPaymentSheet {
        buildingId: view.buildingId
        fee: view.fee
    }

    title: "Registrar pago"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            KavBodyText {
                Layout.fillWidth: true
                text: view.logic.subtitle
                size: 13
                opacity: 0.6
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Monto pagado (S/)"
                required: true

                KavTextField {
                    text: view.logic.amount
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    onTextChanged: view.logic.amount = text
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Fecha de pago (YYYY-MM-DD)"
                required: true

                KavTextField {
                    text: view.logic.paymentDate
                    onTextChanged: view.logic.paymentDate = text
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Medio de pago"
                required: true

                KavDropdown {
                    model: view.logic.methodLabels
                    currentIndex: view.logic.methodIndex
                    onActivated: index => view.logic.methodIndex = index
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Número de operación (opcional)"

                KavTextField {
                    text: view.logic.operationNumber
                    onTextChanged: view.logic.operationNumber = text
                }
            }
            BrutalButton {
                Layout.fillWidth: true
                text: view.logic.evidenceLabel
                icon: "attach_file"
                variant: BrutalButtonVariant.Secondary
                loading: view.logic.uploading
                enabled: !view.logic.loading
                onClicked: view.logic.attachEvidence()
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: view.logic.hasError
                message: view.logic.error
            }
            BrutalButton {
                expand: true
                text: "Registrar pago"
                loading: view.logic.saving
                enabled: !view.logic.loading
                onClicked: view.logic.submit()
            }
        }
    }
}
