import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Parcels

// The desk's mode "Paquetes", inside the desk's scroll: the count waiting,
// "Nuevo paquete" and "Entregar con código", the load error, and the
// waiting parcels with their "Entregar paquete".
ColumnLayout {
    id: view

    required property string buildingId
    readonly property ReceptionPaquetesScreen logic: ReceptionPaquetesScreen {
        buildingId: view.buildingId
        Component.onCompleted: load()
    }

    // A parcel was registered or handed over (the desk's figures follow).
    signal parcelsUpdated

    spacing: KavMetrics.spaceM

    Connections {
        target: view.logic
        function onParcelsChanged() {
            view.parcelsUpdated()
        }
    }

    BrutalCard {
        Layout.fillWidth: true

        ColumnLayout {
            spacing: KavMetrics.spaceM

            RowLayout {
                Layout.fillWidth: true
                spacing: KavMetrics.spaceM

                Rectangle {
                    implicitWidth: 40
                    implicitHeight: 40
                    color: KavColors.accent
                    border.width: KavMetrics.borderWidth
                    border.color: KavColors.ink

                    KavIcon {
                        anchors.centerIn: parent
                        name: "inventory_2"
                        size: 22
                        color: KavColors.ink
                    }
                }
                KavDisplayText {
                    Layout.fillWidth: true
                    text: view.logic.countText
                    size: 16
                    weight: Font.Bold
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
            BrutalButton {
                expand: true
                text: "Nuevo paquete"
                icon: "add"
                onClicked: view.logic.openRegister()
            }
            BrutalButton {
                expand: true
                text: "Entregar con código"
                icon: "qr_code_scanner"
                variant: BrutalButtonVariant.Secondary
                onClicked: view.logic.openPickup()
            }
        }
    }
    KavLoadingState {
        Layout.fillWidth: true
        Layout.preferredHeight: 120
        visible: view.logic.loading && view.logic.empty
        message: "Cargando paquetes..."
    }
    KavErrorAlert {
        Layout.fillWidth: true
        visible: view.logic.hasError
        message: view.logic.error
        retryable: true
        onRetry: view.logic.load()
    }
    KavEmptyState {
        Layout.fillWidth: true
        visible: view.logic.showEmpty
        icon: "📦"
        title: "Sin paquetes"
        message: "Los paquetes que recibas aparecerán aquí hasta su entrega."
    }
    Repeater {
        model: view.logic.parcels

        delegate: ParcelCard {
            required property parcel modelData
            Layout.fillWidth: true
            entry: modelData
            showHandOver: true
            onHandOverClicked: view.logic.openHandOver(modelData.id)
        }
    }
}
