import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// "Nuevo servicio": name, method, participating units (a check list for a
// specific group) and, for a split by participation, each relevant unit's
// coefficient with their sum.
KavSheetFrame {
    id: view

    required property string buildingId
    readonly property CreateServiceSheet logic: CreateServiceSheet {
        buildingId: view.buildingId
        Component.onCompleted: open()
    }

    title: "Nuevo servicio"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            KavFormField {
                Layout.fillWidth: true
                label: "Nombre"
                required: true

                KavTextField {
                    text: view.logic.name
                    placeholderText: "Electricidad áreas comunes"
                    onTextChanged: view.logic.name = text
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Método de distribución"
                required: true

                KavDropdown {
                    model: view.logic.methodLabels
                    currentIndex: view.logic.methodIndex
                    onActivated: index => view.logic.methodIndex = index
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Unidades participantes"
                required: true

                KavDropdown {
                    model: view.logic.scopeLabels
                    currentIndex: view.logic.scopeIndex
                    onActivated: index => view.logic.scopeIndex = index
                }
            }
            KavBodyText {
                Layout.fillWidth: true
                visible: view.logic.unitsLoading
                text: "Cargando unidades..."
                size: 13
                opacity: 0.6
                Accessible.name: text
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(160, checks.contentHeight + 2)
                visible: view.logic.custom && !view.logic.unitsLoading
                color: "transparent"
                border.width: 1
                border.color: KavTheme.palette.border

                ListView {
                    id: checks
                    anchors.fill: parent
                    anchors.margins: 1
                    clip: true
                    model: view.logic.unitRows

                    delegate: KavSwitch {
                        required property var modelData
                        x: KavMetrics.spaceS
                        width: checks.width - 2 * KavMetrics.spaceS
                        height: 40
                        text: modelData.number
                        checked: modelData.checked
                        onToggled: view.logic.toggleUnit(modelData.id)
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                visible: view.logic.showCoefficients
                spacing: KavMetrics.spaceXs

                KavBodyText {
                    text: "Coeficiente de participación (%)"
                    size: 13
                    weight: Font.Bold
                    Accessible.name: text
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(200, coefficients.contentHeight + 2)
                    color: "transparent"
                    border.width: 1
                    border.color: KavTheme.palette.border

                    ListView {
                        id: coefficients
                        anchors.fill: parent
                        anchors.margins: 1
                        clip: true
                        model: view.logic.coefficientRows

                        delegate: RowLayout {
                            required property var modelData
                            width: coefficients.width
                            height: 44
                            spacing: KavMetrics.spaceS

                            KavBodyText {
                                Layout.fillWidth: true
                                Layout.leftMargin: KavMetrics.spaceS
                                text: parent.modelData.number
                                size: 13
                                Accessible.name: text
                            }
                            KavTextField {
                                Layout.preferredWidth: 80
                                Layout.rightMargin: KavMetrics.spaceXs
                                text: parent.modelData.text
                                formLabel: "Coeficiente " + parent.modelData.number
                                inputMethodHints: Qt.ImhFormattedNumbersOnly
                                onTextChanged: view.logic.setCoefficient(parent.modelData.id, text)
                            }
                        }
                    }
                }
                KavBodyText {
                    Layout.fillWidth: true
                    text: view.logic.sumText
                    size: 13
                    weight: Font.Bold
                    color: view.logic.sumOk ? KavColors.success : KavColors.error
                    Accessible.name: text
                }
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: view.logic.hasError
                message: view.logic.error
            }
            BrutalButton {
                expand: true
                text: "Crear servicio"
                loading: view.logic.loading
                onClicked: view.logic.submit()
            }
        }
    }
}
