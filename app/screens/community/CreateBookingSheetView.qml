import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// "Nueva reserva": the area with its information line, the day and the two
// times (each through its picker), the notes, the error and "Reservar".
KavSheetFrame {
    id: view

    required property var areas
    readonly property CreateBookingSheet logic: CreateBookingSheet {
        areas: view.areas
    }

    title: "Nueva reserva"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            KavFormField {
                Layout.fillWidth: true
                label: "Área común"

                KavDropdown {
                    model: view.logic.areaNames
                    currentIndex: view.logic.areaIndex
                    enabled: !view.logic.loading
                    onActivated: index => view.logic.areaIndex = index
                }
            }
            KavBodyText {
                Layout.fillWidth: true
                Layout.topMargin: -KavMetrics.spaceS
                visible: view.logic.infoLine !== ""
                text: view.logic.infoLine
                size: 12
                weight: Font.DemiBold
                opacity: 0.7
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Fecha"

                BrutalButton {
                    expand: true
                    icon: "calendar_month"
                    text: view.logic.dayText
                    variant: BrutalButtonVariant.Secondary
                    enabled: !view.logic.loading
                    onClicked: dayPicker.open()
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: KavMetrics.spaceM

                KavFormField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: "Desde"

                    BrutalButton {
                        expand: true
                        icon: "schedule"
                        text: view.logic.startText
                        variant: BrutalButtonVariant.Secondary
                        enabled: !view.logic.loading
                        onClicked: startPicker.open()
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: "Hasta"

                    BrutalButton {
                        expand: true
                        icon: "schedule"
                        text: view.logic.endText
                        variant: BrutalButtonVariant.Secondary
                        enabled: !view.logic.loading
                        onClicked: endPicker.open()
                    }
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Notas (opcional)"

                KavTextField {
                    text: view.logic.notes
                    onTextChanged: view.logic.notes = text
                    readOnly: view.logic.loading
                }
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: view.logic.hasError
                message: view.logic.error
            }
            BrutalButton {
                expand: true
                text: "Reservar"
                loading: view.logic.loading
                enabled: !view.logic.loading
                onClicked: view.logic.submit()
            }

            // The pickers (dialogs, not part of the layout).
            DayPickerDialog {
                id: dayPicker
                current: view.logic.day
                from: view.logic.firstDay
                to: view.logic.lastDay
                onAccepted: chosen => view.logic.chooseDay(chosen)
            }
            TimePickerDialog {
                id: startPicker
                title: "Desde"
                hour: view.logic.startHour
                minute: view.logic.startMinute
                onAccepted: (hour, minute) => view.logic.chooseStart(hour, minute)
            }
            TimePickerDialog {
                id: endPicker
                title: "Hasta"
                hour: view.logic.endHour
                minute: view.logic.endMinute
                onAccepted: (hour, minute) => view.logic.chooseEnd(hour, minute)
            }
        }
    }
}
