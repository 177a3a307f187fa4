import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// "Nuevo evento" / "Editar evento": title, description, place, "Todo el día",
// start and end, the repetition chips and, for a repeating event, the
// interval, the weekdays (weekly) and the day it ends; the error and the
// save button.
KavSheetFrame {
    id: view

    required property string buildingId
    property var event
    readonly property AgendaEventSheet logic: AgendaEventSheet {
        buildingId: view.buildingId
        event: view.event
    }
    // Which value the open date and time pickers choose.
    property int choosing: AgendaEventSheet.Start

    function pick(which) {
        view.choosing = which;
        dayPicker.from = view.logic.firstDay(which);
        dayPicker.current = view.logic.presetDay(which);
        dayPicker.open();
    }

    // The logic's texts written into the text fields.
    function showTexts() {
        titleField.text = view.logic.title;
        descriptionField.text = view.logic.description;
        locationField.text = view.logic.location;
        intervalField.text = view.logic.intervalText;
    }

    title: view.logic.sheetTitle
    implicitWidth: 390
    Component.onCompleted: view.showTexts()

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            KavFormField {
                Layout.fillWidth: true
                label: "Título"
                required: true

                KavTextField {
                    id: titleField
                    text: view.logic.title
                    placeholderText: "Ej: Fumigación de áreas comunes"
                    onTextChanged: view.logic.title = text
                    readOnly: view.logic.loading
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Descripción (opcional)"

                KavTextField {
                    id: descriptionField
                    text: view.logic.description
                    lines: 2
                    onTextChanged: view.logic.description = text
                    readOnly: view.logic.loading
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Lugar (opcional)"

                KavTextField {
                    id: locationField
                    text: view.logic.location
                    placeholderText: "Ej: Salón comunal"
                    onTextChanged: view.logic.location = text
                    readOnly: view.logic.loading
                }
            }
            KavSwitch {
                Layout.fillWidth: true
                text: "Todo el día"
                checked: view.logic.allDay
                enabled: !view.logic.loading
                onToggled: checked => view.logic.allDay = checked
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: KavMetrics.spaceM

                KavFormField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: "Inicio"
                    required: true

                    BrutalButton {
                        expand: true
                        icon: "event"
                        text: view.logic.startText
                        variant: BrutalButtonVariant.Secondary
                        enabled: !view.logic.loading
                        onClicked: view.pick(AgendaEventSheet.Start)
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: "Fin (opcional)"

                    BrutalButton {
                        expand: true
                        icon: "event"
                        text: view.logic.endText
                        variant: BrutalButtonVariant.Secondary
                        enabled: !view.logic.loading
                        onClicked: view.pick(AgendaEventSheet.End)
                    }
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Repetición"

                ChipOptionRow {
                    options: view.logic.frequencyChips
                    enabled: !view.logic.loading
                    onChosen: value => view.logic.frequency = value
                }
            }
            KavFormField {
                Layout.fillWidth: true
                visible: view.logic.repeats
                label: "Repetir cada"

                RowLayout {
                    spacing: KavMetrics.spaceS

                    KavTextField {
                        id: intervalField
                        Layout.preferredWidth: 72
                        text: view.logic.intervalText
                        inputMethodHints: Qt.ImhDigitsOnly
                        formLabel: "Repetir cada"
                        onTextChanged: view.logic.intervalText = text
                        readOnly: view.logic.loading
                    }
                    KavBodyText {
                        text: view.logic.intervalUnit
                        size: 14
                        weight: Font.DemiBold
                        Accessible.name: text
                    }
                }
            }
            KavFormField {
                Layout.fillWidth: true
                visible: view.logic.weekly
                label: "Días de la semana"

                ChipOptionRow {
                    options: view.logic.weekdayChips
                    enabled: !view.logic.loading
                    onChosen: value => view.logic.toggleDay(Number(value))
                }
            }
            KavFormField {
                Layout.fillWidth: true
                visible: view.logic.repeats
                label: "Termina el (opcional, vacío = sin fin)"

                BrutalButton {
                    expand: true
                    icon: "event_busy"
                    text: view.logic.untilText
                    variant: BrutalButtonVariant.Secondary
                    enabled: !view.logic.loading
                    onClicked: {
                        untilPicker.current = view.logic.untilPreset();
                        untilPicker.open();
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
                text: view.logic.submitLabel
                loading: view.logic.loading
                enabled: !view.logic.loading
                onClicked: view.logic.submit()
            }

            // A field's own edits replace its binding, so the texts of an event
            // applied after the fields were made are written to them (and once
            // more when the sheet is complete, for one applied while it was made).
            Connections {
                target: view.logic
                function onEventApplied() {
                    view.showTexts();
                }
            }

            // The pickers (dialogs, not part of the layout).
            DayPickerDialog {
                id: dayPicker
                to: view.logic.lastDay
                onAccepted: chosen => {
                    view.logic.chooseDay(view.choosing, chosen);
                    if (!view.logic.allDay) {
                        timePicker.hour = view.logic.presetHour(view.choosing);
                        timePicker.minute = view.logic.presetMinute(view.choosing);
                        timePicker.open();
                    }
                }
            }
            TimePickerDialog {
                id: timePicker
                title: view.choosing === AgendaEventSheet.Start ? "Inicio" : "Fin"
                onAccepted: (hour, minute) => view.logic.chooseTime(view.choosing, hour, minute)
            }
            DayPickerDialog {
                id: untilPicker
                from: view.logic.untilFirstDay
                to: view.logic.lastDay
                onAccepted: chosen => view.logic.chooseUntil(chosen)
            }
        }
    }
}
