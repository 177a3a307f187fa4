import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// "Historial de pagos" of one fee: the payments, the void confirmation and
// the evidence viewer.
KavSheetFrame {
    id: view

    required property string buildingId
    required property fee fee
    property QtObject changeTarget: null
    readonly property PaymentHistorySheet logic: PaymentHistorySheet {
        buildingId: view.buildingId
        fee: view.fee
        changeTarget: view.changeTarget
        Component.onCompleted: load()
    }

    title: "Historial de pagos"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceM

            KavLoadingState {
                Layout.fillWidth: true
                Layout.preferredHeight: 200
                visible: view.logic.loading
                message: "Cargando pagos..."
            }
            KavBodyText {
                Layout.fillWidth: true
                visible: !view.logic.loading && view.logic.empty
                text: "Sin pagos registrados."
                size: 14
                opacity: 0.7
                Accessible.name: text
            }
            Repeater {
                model: view.logic.loading ? [] : view.logic.payments

                PaymentCard {
                    required property payment modelData
                    Layout.fillWidth: true
                    entry: modelData
                    voiding: view.logic.voidingId === modelData.id
                    onEvidenceClicked: viewer.show(modelData.evidenceUrl)
                    onVoidClicked: view.logic.askVoid(modelData.id)
                }
            }

            KavConfirmDialog {
                id: confirm
                title: "Anular pago"
                message: view.logic.voidPrompt
                confirmText: "Anular"
                onAccepted: view.logic.confirmVoid()
                onRejected: view.logic.cancelVoid()
            }
            Binding {
                target: confirm
                property: "visible"
                value: view.logic.confirmingVoid
            }
            ImageViewerDialog {
                id: viewer
            }
        }
    }
}
