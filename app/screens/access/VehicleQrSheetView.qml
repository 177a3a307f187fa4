import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Access

// A registered vehicle's QR: "Cargando..." until it arrives, then the QR
// view; a failure shows the error with a retry.
KavSheetFrame {
    id: view

    required property string qrPath
    required property string plate
    readonly property VehicleQrSheet logic: VehicleQrSheet {
        qrPath: view.qrPath
        plate: view.plate
        Component.onCompleted: load()
    }

    title: "QR del vehículo"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            KavErrorAlert {
                Layout.fillWidth: true
                visible: view.logic.hasError
                message: view.logic.error
                retryable: true
                onRetry: view.logic.load()
            }
            KavLoadingState {
                Layout.fillWidth: true
                Layout.preferredHeight: 240
                visible: !view.logic.hasQr && !view.logic.hasError
                message: "Cargando..."
            }
            VehicleQrView {
                Layout.fillWidth: true
                visible: view.logic.hasQr
                qrDataUrl: view.logic.qrDataUrl
                plate: view.plate
                subtitle: view.logic.subtitle
            }
        }
    }
}
