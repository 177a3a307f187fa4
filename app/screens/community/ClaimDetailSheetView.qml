import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// The administrator's detail of a claim: badges, title, description, the
// provider's evidence, the provider drop-down, the reply and the status
// chips. Either change is sent at once and closes the sheet.
KavSheetFrame {
    id: view

    required property string buildingId
    required property var claim
    required property var providers
    readonly property ClaimDetailSheet logic: ClaimDetailSheet {
        buildingId: view.buildingId
        claim: view.claim
        providers: view.providers
    }
    readonly property claim entry: view.logic.claim

    title: "Reclamo"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            RowLayout {
                spacing: KavMetrics.spaceS

                StatusBadge {
                    text: view.entry.priorityLabel
                    variant: view.entry.priorityVariant
                }
                StatusBadge {
                    text: view.entry.statusLabel
                    variant: view.entry.statusVariant
                }
            }
            KavDisplayText {
                Layout.fillWidth: true
                text: view.entry.title
                size: 22
                weight: Font.Black
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            KavBodyText {
                Layout.fillWidth: true
                Layout.topMargin: -KavMetrics.spaceS
                text: view.entry.description
                size: 14
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            ColumnLayout {
                Layout.fillWidth: true
                visible: view.entry.evidencePhotoUrls.length > 0
                spacing: KavMetrics.spaceS

                KavEyebrowText {
                    text: "EVIDENCIA DEL PROVEEDOR"
                    Accessible.name: text
                }
                PhotoStrip {
                    Layout.fillWidth: true
                    model: view.entry.evidencePhotoUrls
                    accessibleName: "Evidencia"
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Asignar a proveedor"

                Item {
                    property string formLabel
                    implicitHeight: 48

                    KavDropdown {
                        anchors.fill: parent
                        visible: !view.logic.assigning
                        model: view.logic.providerNames
                        currentIndex: view.logic.providerIndex
                        placeholderText: view.logic.providerHint
                        formLabel: "Asignar a proveedor"
                        enabled: view.logic.hasProviders
                        onActivated: index => view.logic.assign(index)
                    }
                    KavSpinner {
                        anchors.centerIn: parent
                        visible: view.logic.assigning
                    }
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Mensaje de respuesta (opcional)"

                KavTextField {
                    lines: 2
                    placeholderText: "Ej: El técnico visitará el lunes"
                    text: view.logic.reply
                    onTextChanged: view.logic.reply = text
                }
            }
            KavEyebrowText {
                text: "CAMBIAR ESTADO"
                Accessible.name: text
            }
            ChipOptionRow {
                Layout.fillWidth: true
                Layout.topMargin: -KavMetrics.spaceS
                enabled: !view.logic.changingStatus
                options: view.logic.statusChips
                onChosen: value => view.logic.changeStatus(value)
            }
        }
    }
}
