pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.People

// "Nuevo usuario": names, e-mail, WhatsApp phone, role and the temporary
// password.
KavSheetFrame {
    id: sheet

    readonly property CreateUserSheet logic: CreateUserSheet {}

    implicitWidth: 390
    title: "Nuevo usuario"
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
                    placeholderText: "usuario@empresa.com"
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
                label: "Rol"

                Flow {
                    spacing: KavMetrics.spaceS

                    Repeater {
                        model: sheet.logic.roleLabels

                        delegate: KavChip {
                            required property string modelData
                            required property int index
                            text: modelData
                            selected: index === sheet.logic.roleIndex
                            onClicked: sheet.logic.roleIndex = index
                        }
                    }
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Contraseña temporal"
                required: true

                KavTextField {
                    objectName: "passwordField"
                    text: sheet.logic.password
                    onTextChanged: sheet.logic.password = text
                    hidden: true
                    autocorrect: false
                    readOnly: sheet.logic.sending
                }
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: sheet.logic.hasError
                message: sheet.logic.error
            }
            BrutalButton {
                Layout.fillWidth: true
                expand: true
                text: "Crear usuario"
                loading: sheet.logic.sending
                onClicked: sheet.logic.submit()
            }
        }
    }
}
