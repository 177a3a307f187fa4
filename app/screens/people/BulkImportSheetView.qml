pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.People

// "Carga masiva de residentes y unidades": the template, the file, and what
// the backend made of it. Only its own buttons close it.
KavSheetFrame {
    id: sheet

    required property string buildingId
    readonly property BulkImportSheet logic: BulkImportSheet {
        buildingId: sheet.buildingId
    }

    implicitWidth: 390
    title: "Carga masiva de residentes y unidades"
    closable: false

    Flickable {
        id: flick
        implicitHeight: form.implicitHeight
        contentHeight: form.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: form
            width: flick.width
            spacing: KavMetrics.spaceL

            ColumnLayout {
                Layout.fillWidth: true
                spacing: KavMetrics.spaceS

                KavDisplayText {
                    Layout.fillWidth: true
                    text: "1. Descarga la plantilla"
                    size: 16
                    wrapMode: Text.Wrap
                }
                KavBodyText {
                    Layout.fillWidth: true
                    text: "Cada fila representa una unidad; completa también los datos del residente si quieres registrarlo (opcional)."
                    size: 13
                    opacity: 0.7
                    wrapMode: Text.Wrap
                }
                BrutalButton {
                    Layout.topMargin: KavMetrics.spaceXs
                    variant: BrutalButtonVariant.Secondary
                    icon: "download"
                    text: "Descargar plantilla"
                    loading: sheet.logic.downloading
                    onClicked: sheet.logic.downloadTemplate()
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: KavMetrics.spaceS

                KavDisplayText {
                    Layout.fillWidth: true
                    text: "2. Sube el archivo completado"
                    size: 16
                    wrapMode: Text.Wrap
                }
                BrutalCard {
                    Layout.fillWidth: true
                    clickable: true
                    enabled: !sheet.logic.uploading
                    Accessible.name: sheet.logic.fileText
                    onClicked: sheet.logic.chooseFile()

                    RowLayout {
                        spacing: KavMetrics.spaceM

                        KavIcon {
                            name: "description"
                            size: 28
                            color: KavTheme.palette.ink
                        }
                        KavBodyText {
                            Layout.fillWidth: true
                            text: sheet.logic.fileText
                            weight: Font.DemiBold
                            opacity: sheet.logic.hasFile ? 1 : 0.5
                            elide: Text.ElideMiddle
                        }
                    }
                }
            }

            KavErrorAlert {
                Layout.fillWidth: true
                visible: sheet.logic.hasError
                message: sheet.logic.error
            }

            ImportResultBox {
                Layout.fillWidth: true
                visible: sheet.logic.rejected
                fill: KavColors.errorFill
                ink: KavColors.error
                heading: "No se guardó nada — corrige estos errores y vuelve a subir el archivo:"
                lines: sheet.logic.result.errorLines
            }
            ImportResultBox {
                Layout.fillWidth: true
                visible: sheet.logic.succeeded
                fill: KavColors.successFill
                ink: KavColors.success
                heading: sheet.logic.result.summary
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: KavMetrics.spaceM

                BrutalButton {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    expand: true
                    variant: BrutalButtonVariant.Secondary
                    text: sheet.logic.closeText
                    onClicked: sheet.logic.close()
                }
                BrutalButton {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    expand: true
                    visible: !sheet.logic.succeeded
                    enabled: sheet.logic.canUpload || sheet.logic.uploading
                    text: "Cargar"
                    loading: sheet.logic.uploading
                    onClicked: sheet.logic.upload()
                }
            }
        }
    }
}
