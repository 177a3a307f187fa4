import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// "Lectura — Unidad …": the current reading, its date, the meter photo
// taken with the camera, the reset mark, the error and "Guardar".
KavSheetFrame {
    id: view

    required property string buildingId
    required property string serviceId
    required property string unitId
    required property string unitNumber
    required property int month
    required property int year
    readonly property MeterReadingSheet logic: MeterReadingSheet {
        buildingId: view.buildingId
        serviceId: view.serviceId
        unitId: view.unitId
        unitNumber: view.unitNumber
        month: view.month
        year: view.year
    }

    title: view.logic.title
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            KavFormField {
                Layout.fillWidth: true
                label: "Lectura actual"
                required: true

                KavTextField {
                    text: view.logic.reading
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    onTextChanged: view.logic.reading = text
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Fecha de lectura (YYYY-MM-DD)"
                required: true

                KavTextField {
                    text: view.logic.readingDate
                    onTextChanged: view.logic.readingDate = text
                }
            }
            KavSwitch {
                Layout.fillWidth: true
                text: "El medidor se cambió o se reinició"
                checked: view.logic.meterReset
                onToggled: checked => view.logic.meterReset = checked
            }
            BrutalButton {
                expand: true
                variant: BrutalButtonVariant.Secondary
                icon: "photo_camera"
                text: view.logic.photoLabel
                loading: view.logic.uploading
                enabled: !view.logic.loading
                onClicked: view.logic.takePhoto()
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
                onClicked: view.logic.save()
            }
        }
    }
}
