import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// "Nueva asamblea": title, description, "Inicio" and "Cierre" (a date
// picker, then a time picker), the option fields with "Agregar" and their
// delete icons, "Forma de votación" (with what keeps the coefficients from
// weighing, in red), "Quórum mínimo (%)", the error and "Crear asamblea".
KavSheetFrame {
    id: view

    required property string buildingId
    readonly property CreateAssemblySheet logic: CreateAssemblySheet {
        buildingId: view.buildingId
    }
    // Which end the open pickers choose (CreateAssemblySheet.Start or End).
    property int choosing: CreateAssemblySheet.Start

    function pick(which) {
        view.choosing = which;
        dayPicker.current = view.logic.presetDay(which);
        dayPicker.open();
    }

    title: "Nueva asamblea"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            KavFormField {
                Layout.fillWidth: true
                label: "Título"
                required: true

                KavTextField {
                    text: view.logic.title
                    placeholderText: "Ej: Aprobación de presupuesto 2026"
                    onTextChanged: view.logic.title = text
                    readOnly: view.logic.loading
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Descripción (opcional)"

                KavTextField {
                    text: view.logic.description
                    placeholderText: "Describe el tema a votar..."
                    lines: 3
                    onTextChanged: view.logic.description = text
                    readOnly: view.logic.loading
                }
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
                        onClicked: view.pick(CreateAssemblySheet.Start)
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: "Cierre"
                    required: true

                    BrutalButton {
                        expand: true
                        icon: "event"
                        text: view.logic.endText
                        variant: BrutalButtonVariant.Secondary
                        enabled: !view.logic.loading
                        onClicked: view.pick(CreateAssemblySheet.End)
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true

                KavEyebrowText {
                    Layout.fillWidth: true
                    text: "Opciones de voto"
                }
                RowLayout {
                    spacing: 2
                    KavIcon {
                        name: "add"
                        size: 16
                    }
                    KavTextButton {
                        text: "Agregar"
                        enabled: !view.logic.loading
                        onClicked: view.logic.addOption()
                    }
                }
            }
            Repeater {
                model: view.logic.optionCount
                delegate: RowLayout {
                    id: optionRow
                    required property int index
                    Layout.fillWidth: true
                    spacing: KavMetrics.spaceS

                    KavTextField {
                        Layout.fillWidth: true
                        text: view.logic.optionText(optionRow.index)
                        placeholderText: view.logic.optionHint(optionRow.index)
                        formLabel: view.logic.optionHint(optionRow.index)
                        onTextChanged: view.logic.setOption(optionRow.index, text)
                        readOnly: view.logic.loading
                    }
                    KavIconButton {
                        visible: view.logic.canRemoveOptions
                        icon: "delete_outline"
                        name: "Eliminar " + view.logic.optionHint(optionRow.index)
                        color: KavColors.error
                        onClicked: view.logic.removeOption(optionRow.index)
                    }
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Forma de votación"

                KavDropdown {
                    model: view.logic.votingFormLabels
                    currentIndex: view.logic.votingFormIndex
                    enabled: !view.logic.loading
                    onActivated: index => view.logic.votingFormIndex = index
                }
            }
            KavBodyText {
                Layout.fillWidth: true
                visible: view.logic.votingFormIndex === 2
                         && (view.logic.coefficientsLoading || view.logic.coefficientProblem !== "")
                text: view.logic.coefficientsLoading ? "Cargando coeficientes de participación..."
                                                     : view.logic.coefficientProblem
                size: 13
                weight: Font.DemiBold
                color: view.logic.coefficientsLoading ? KavTheme.palette.ink : KavColors.error
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Quórum mínimo (%)"

                KavTextField {
                    text: view.logic.quorumText
                    placeholderText: "Opcional, de 1 a 100"
                    inputMethodHints: Qt.ImhDigitsOnly
                    onTextChanged: view.logic.quorumText = text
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
                text: "Crear asamblea"
                loading: view.logic.loading
                enabled: !view.logic.loading
                onClicked: view.logic.submit()
            }

            // The pickers (dialogs, not part of the layout).
            DayPickerDialog {
                id: dayPicker
                from: view.logic.firstDay
                to: view.logic.lastDay
                onAccepted: chosen => {
                    view.logic.chooseDay(view.choosing, chosen);
                    timePicker.hour = view.logic.presetHour(view.choosing);
                    timePicker.minute = view.logic.presetMinute(view.choosing);
                    timePicker.open();
                }
            }
            TimePickerDialog {
                id: timePicker
                title: view.choosing === CreateAssemblySheet.Start ? "Inicio" : "Cierre"
                onAccepted: (hour, minute) => view.logic.chooseTime(view.choosing, hour, minute)
            }
        }
    }
}
