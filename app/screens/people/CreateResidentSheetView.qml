import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.People

// "Agregar residente": names, e-mail, WhatsApp phone, type and unit.
KavSheetFrame {
    id: sheet

    required property string buildingId
    readonly property CreateResidentSheet logic: CreateResidentSheet {
        buildingId: sheet.buildingId
        Component.onCompleted: loadUnits()
    }

    implicitWidth: 390
    title: "Agregar residente"
    // Lifted above the on-screen keyboard.
    bottomPadding: Qt.inputMethod.keyboardRectangle.height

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

            RowLayout {
                Layout.fillWidth: true
                spacing: KavMetrics.spaceM

                KavFormField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: "Nombre"
                    required: true

                    KavTextField {
                        text: sheet.logic.name
                        onTextChanged: sheet.logic.name = text
                        readOnly: sheet.logic.sending
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: "Apellido"
                    required: true

                    KavTextField {
                        text: sheet.logic.lastName
                        onTextChanged: sheet.logic.lastName = text
                        readOnly: sheet.logic.sending
                    }
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Correo"
                required: true

                KavTextField {
                    text: sheet.logic.email
                    onTextChanged: sheet.logic.email = text
                    placeholderText: "residente@correo.com"
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    autocorrect: false
                    readOnly: sheet.logic.sending
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: KavMetrics.spaceXs

                KavFormField {
                    Layout.fillWidth: true
                    label: "Celular (WhatsApp)"
                    required: true

                    PeruPhoneField {
                        text: sheet.logic.phone
                        onTextChanged: sheet.logic.phone = text
                    }
                }
                KavBodyText {
                    Layout.fillWidth: true
                    text: "Obligatorio — es donde recibirá notificaciones por WhatsApp."
                    size: 12
                    opacity: 0.6
                    wrapMode: Text.Wrap
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Tipo"

                KavSegmentedControl {
                    model: sheet.logic.typeLabels
                    currentIndex: sheet.logic.typeIndex
                    onActivated: index => sheet.logic.typeIndex = index
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Unidad"
                required: true
                visible: !sheet.logic.unitsLoading

                KavDropdown {
                    model: sheet.logic.unitNumbers
                    currentIndex: sheet.logic.unitIndex
                    placeholderText: "Elige una unidad"
                    onActivated: index => sheet.logic.unitIndex = index
                }
            }
            KavLoadingState {
                Layout.fillWidth: true
                visible: sheet.logic.unitsLoading
                message: "Cargando unidades..."
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: sheet.logic.hasError
                message: sheet.logic.error
            }
            BrutalButton {
                Layout.fillWidth: true
                expand: true
                text: "Crear residente"
                loading: sheet.logic.sending
                onClicked: sheet.logic.submit()
            }
        }
    }
}
