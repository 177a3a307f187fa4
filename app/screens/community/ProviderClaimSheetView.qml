pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// The provider's sheet: status, title, description and the problem's
// photos; then either the read-only alert (resolved or closed) or the new
// status, the note, the evidence photos with the camera tile, the error and
// "Guardar".
KavSheetFrame {
    id: view

    required property var claim
    readonly property ProviderClaimSheet logic: ProviderClaimSheet {
        claim: view.claim
    }
    readonly property claim entry: view.logic.claim

    title: "Reclamo"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            StatusBadge {
                text: view.entry.providerStatusLabel
                variant: view.entry.statusVariant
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
                visible: view.entry.photoUrls.length > 0
                spacing: KavMetrics.spaceS

                KavEyebrowText {
                    text: "FOTOS DEL PROBLEMA"
                    Accessible.name: text
                }
                PhotoStrip {
                    Layout.fillWidth: true
                    model: view.entry.photoUrls
                }
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: view.logic.readOnly
                message: "Este reclamo ya fue resuelto — no puedes seguir editándolo."
            }
            ColumnLayout {
                Layout.fillWidth: true
                visible: !view.logic.readOnly
                spacing: KavMetrics.spaceL

                KavEyebrowText {
                    text: "NUEVO ESTADO"
                    Accessible.name: text
                }
                ChipOptionRow {
                    Layout.fillWidth: true
                    Layout.topMargin: -KavMetrics.spaceS
                    enabled: !view.logic.loading
                    options: view.logic.statusChips
                    onChosen: value => view.logic.status = value
                }
                KavFormField {
                    Layout.fillWidth: true
                    label: "Nota sobre el trabajo"
                    required: true

                    KavTextField {
                        lines: 3
                        placeholderText: "Ej: Se cambió la válvula, quedó operativo."
                        text: view.logic.note
                        onTextChanged: view.logic.note = text
                        readOnly: view.logic.loading
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    label: view.logic.photosLabel

                    Flow {
                        property string formLabel
                        spacing: KavMetrics.spaceS

                        Repeater {
                            model: view.logic.photos

                            delegate: EvidenceThumb {
                                required property string modelData
                                required property int index
                                source: modelData
                                name: "Foto de evidencia " + (index + 1)
                                onRemoveClicked: view.logic.removePhoto(index)
                            }
                        }
                        AddPhotoTile {
                            busy: view.logic.uploading
                            enabled: !view.logic.loading
                            onClicked: view.logic.addPhoto()
                        }
                    }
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
                    enabled: !view.logic.loading
                    onClicked: view.logic.submit()
                }
            }
        }
    }
}
