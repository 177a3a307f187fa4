import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// "Nueva cuota": the mode choice, the mode's fields (description and amount,
// or the service with its consumption box, amount, preview and warnings),
// the due date with its calendar, the period or the unit, the error and the
// submit button.
KavSheetFrame {
    id: view

    required property string buildingId
    readonly property CreateFeeSheet logic: CreateFeeSheet {
        buildingId: view.buildingId
        Component.onCompleted: open()
    }
    readonly property bool serviceMode: view.logic.mode === "service"

    title: "Nueva cuota"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            KavSegmentedControl {
                Layout.fillWidth: true
                model: view.logic.modeLabels
                currentIndex: view.logic.modeIndex
                onActivated: index => view.logic.modeIndex = index
            }

            // Individual and bulk.
            KavFormField {
                Layout.fillWidth: true
                visible: !view.serviceMode
                label: "Descripción"
                required: true

                KavTextField {
                    text: view.logic.description
                    placeholderText: "Expensa marzo 2026"
                    onTextChanged: view.logic.description = text
                }
            }
            KavFormField {
                Layout.fillWidth: true
                visible: !view.serviceMode
                label: "Monto (S/)"
                required: true

                KavTextField {
                    text: view.logic.amount
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    onTextChanged: view.logic.amount = text
                }
            }

            // By service.
            KavLoadingState {
                Layout.fillWidth: true
                visible: view.serviceMode && view.logic.servicesLoading
                message: "Cargando servicios..."
            }
            KavFormField {
                Layout.fillWidth: true
                visible: view.serviceMode && !view.logic.servicesLoading && view.logic.hasServices
                label: "Servicio"
                required: true

                KavDropdown {
                    model: view.logic.serviceNames
                    currentIndex: view.logic.serviceIndex
                    onActivated: index => view.logic.serviceIndex = index
                }
            }
            KavBodyText {
                Layout.fillWidth: true
                visible: view.serviceMode && !view.logic.servicesLoading && !view.logic.hasServices
                text: "No hay servicios configurados. Créalos primero en la sección Servicios."
                size: 13
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            BrutalCard {
                Layout.fillWidth: true
                visible: view.serviceMode && view.logic.showConsumption

                ColumnLayout {
                    spacing: KavMetrics.spaceXs

                    KavDisplayText {
                        Layout.fillWidth: true
                        text: "Resumen de consumo del período"
                        size: 14
                        weight: Font.Bold
                        wrapMode: Text.Wrap
                    }
                    KavBodyText {
                        Layout.fillWidth: true
                        text: view.logic.consumptionLine
                        size: 13
                        wrapMode: Text.Wrap
                        Accessible.name: text
                    }
                    KavBodyText {
                        Layout.fillWidth: true
                        visible: view.logic.differenceText !== ""
                        text: view.logic.differenceText
                        size: 13
                        weight: Font.DemiBold
                        color: view.logic.differenceOk ? KavColors.success : KavColors.error
                        Accessible.name: text
                    }
                    KavBodyText {
                        Layout.fillWidth: true
                        visible: view.logic.missingReadingsText !== ""
                        text: view.logic.missingReadingsText
                        size: 13
                        color: KavColors.error
                        wrapMode: Text.Wrap
                        Accessible.name: text
                    }
                }
            }
            KavFormField {
                Layout.fillWidth: true
                visible: view.serviceMode
                label: "Descripción (opcional)"

                KavTextField {
                    text: view.logic.description
                    placeholderText: "Usa el nombre del servicio si se deja vacío"
                    onTextChanged: view.logic.description = text
                }
            }
            KavFormField {
                Layout.fillWidth: true
                visible: view.serviceMode
                label: "Importe total a distribuir (S/)"
                required: true

                KavTextField {
                    text: view.logic.amount
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    onTextChanged: view.logic.amount = text
                }
            }
            BrutalButton {
                Layout.fillWidth: true
                visible: view.serviceMode
                text: "Calcular distribución"
                variant: BrutalButtonVariant.Secondary
                loading: view.logic.previewing
                enabled: view.logic.canPreview
                onClicked: view.logic.calculate()
            }
            Repeater {
                model: view.serviceMode ? view.logic.previewWarnings : []

                KavBodyText {
                    required property string modelData
                    Layout.fillWidth: true
                    text: modelData
                    size: 13
                    color: KavColors.error
                    wrapMode: Text.Wrap
                    Accessible.name: text
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(180, lines.contentHeight + 2 * KavMetrics.spaceS)
                visible: view.serviceMode && view.logic.hasPreviewLines
                color: "transparent"
                border.color: KavTheme.palette.border
                border.width: KavMetrics.borderWidth

                ListView {
                    id: lines
                    anchors.fill: parent
                    anchors.margins: KavMetrics.spaceS
                    clip: true
                    model: view.logic.previewLines
                    footer: Item {
                        width: lines.width
                        height: adjustment.visible ? adjustment.implicitHeight + KavMetrics.spaceXs : 0

                        KavBodyText {
                            id: adjustment
                            anchors.bottom: parent.bottom
                            width: parent.width
                            visible: view.logic.adjustmentText !== ""
                            text: view.logic.adjustmentText
                            size: 12
                            opacity: 0.7
                            wrapMode: Text.Wrap
                            Accessible.name: text
                        }
                    }
                    delegate: RowLayout {
                        required property distributionLine modelData
                        width: lines.width

                        KavBodyText {
                            Layout.fillWidth: true
                            text: parent.modelData.label
                            size: 13
                            Accessible.name: text
                        }
                        KavBodyText {
                            text: parent.modelData.amountText
                            size: 13
                            weight: Font.DemiBold
                            Accessible.name: text
                        }
                    }
                }
            }

            // Common.
            KavFormField {
                Layout.fillWidth: true
                label: "Fecha de vencimiento"
                required: true

                KavTextField {
                    text: view.logic.dueDate
                    placeholderText: "YYYY-MM-DD"
                    onTextChanged: view.logic.dueDate = text
                    trailing: KavIconButton {
                        icon: "calendar_today"
                        name: "Elegir fecha"
                        onClicked: picker.showToday()
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                visible: view.logic.mode !== "individual"
                spacing: KavMetrics.spaceM

                KavFormField {
                    Layout.fillWidth: true
                    label: "Mes"

                    KavTextField {
                        text: view.logic.month
                        inputMethodHints: Qt.ImhDigitsOnly
                        onTextChanged: view.logic.month = text
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    label: "Año"

                    KavTextField {
                        text: view.logic.year
                        inputMethodHints: Qt.ImhDigitsOnly
                        onTextChanged: view.logic.year = text
                    }
                }
            }
            KavFormField {
                Layout.fillWidth: true
                visible: view.logic.mode === "individual"
                label: "Unidad"
                required: true

                KavDropdown {
                    model: view.logic.unitNumbers
                    currentIndex: view.logic.unitIndex
                    placeholderText: view.logic.unitsLoading ? "Cargando unidades..." : ""
                    onActivated: index => view.logic.unitIndex = index
                }
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: view.logic.hasError
                message: view.logic.error
            }
            DatePickerDialog {
                id: picker
                onPicked: (year, month, day) => view.logic.pickDueDate(year, month, day)
            }
            BrutalButton {
                expand: true
                text: view.logic.submitLabel
                loading: view.logic.loading
                enabled: !view.logic.loading
                onClicked: view.logic.submit()
            }
        }
    }

}
