import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Settings

// The administrator's own configuration, in the admin shell's body: the
// account card, personal data, the password change, the biometric lock (only
// where the device offers it), "Novedades", "Enviar comentario" and the
// version.
Rectangle {
    id: page

    readonly property AdminConfiguracionScreen logic: AdminConfiguracionScreen {
        Component.onCompleted: load()
        // The fields show what the page holds: the loaded profile, and the
        // password fields emptied after a change.
        onFieldsChanged: page.showFields()
    }

    function showFields() {
        nameField.text = logic.name
        lastNameField.text = logic.lastName
        phoneField.text = logic.phone
        currentField.text = logic.currentPassword
        newField.text = logic.newPassword
    }

    color: KavTheme.palette.background

    KavLoadingState {
        anchors.fill: parent
        visible: page.logic.loadingProfile
        message: "Cargando perfil..."
    }

    Flickable {
        id: flick
        anchors.fill: parent
        visible: !page.logic.loadingProfile
        contentHeight: column.implicitHeight + 2 * KavMetrics.pagePadding
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: KavMetrics.pagePadding
            y: KavMetrics.pagePadding
            width: flick.width - 2 * KavMetrics.pagePadding - KavMetrics.shadowOffset
            spacing: KavMetrics.spaceM

            KavPageHeader {
                Layout.fillWidth: true
                title: "Configuración"
                subtitle: "Tu cuenta y preferencias"
            }
            BrutalCard {
                Layout.fillWidth: true

                ColumnLayout {
                    spacing: KavMetrics.spaceS

                    StatusBadge {
                        text: page.logic.roleLabel
                        variant: StatusVariant.Neutral
                    }
                    KavBodyText {
                        Layout.fillWidth: true
                        text: page.logic.email
                        size: 12
                        opacity: 0.6
                        elide: Text.ElideRight
                    }
                }
            }

            KavEyebrowText {
                Layout.topMargin: KavMetrics.spaceS
                text: "DATOS PERSONALES"
            }
            BrutalCard {
                Layout.fillWidth: true

                ColumnLayout {
                    spacing: KavMetrics.spaceM

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: KavMetrics.spaceM

                        KavFormField {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            label: "Nombre"

                            KavTextField {
                                id: nameField
                                objectName: "nameField"
                                onTextChanged: page.logic.name = text
                            }
                        }
                        KavFormField {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            label: "Apellido"

                            KavTextField {
                                id: lastNameField
                                objectName: "lastNameField"
                                onTextChanged: page.logic.lastName = text
                            }
                        }
                    }
                    KavFormField {
                        Layout.fillWidth: true
                        label: "Teléfono"

                        KavTextField {
                            id: phoneField
                            objectName: "phoneField"
                            inputMethodHints: Qt.ImhDialableCharactersOnly
                            onTextChanged: page.logic.phone = text
                        }
                    }
                    KavErrorAlert {
                        Layout.fillWidth: true
                        visible: page.logic.profileError !== ""
                        message: page.logic.profileError
                    }
                    BrutalButton {
                        Layout.fillWidth: true
                        text: "Guardar"
                        expand: true
                        loading: page.logic.saving
                        onClicked: page.logic.saveProfile()
                    }
                }
            }

            KavEyebrowText {
                Layout.topMargin: KavMetrics.spaceS
                text: "CAMBIAR CONTRASEÑA"
            }
            BrutalCard {
                Layout.fillWidth: true

                ColumnLayout {
                    spacing: KavMetrics.spaceM

                    KavFormField {
                        Layout.fillWidth: true
                        label: "Contraseña actual"

                        KavTextField {
                            id: currentField
                            objectName: "currentPasswordField"
                            hidden: true
                            onTextChanged: page.logic.currentPassword = text
                        }
                    }
                    KavFormField {
                        Layout.fillWidth: true
                        label: "Nueva contraseña"

                        KavTextField {
                            id: newField
                            objectName: "newPasswordField"
                            hidden: true
                            onTextChanged: page.logic.newPassword = text
                            onSubmitted: page.logic.changePassword()
                        }
                    }
                    KavErrorAlert {
                        Layout.fillWidth: true
                        visible: page.logic.passwordError !== ""
                        message: page.logic.passwordError
                    }
                    KavBodyText {
                        Layout.fillWidth: true
                        visible: page.logic.passwordSuccess !== ""
                        text: page.logic.passwordSuccess
                        size: 12
                        weight: Font.Bold
                        color: "#15803D"
                        wrapMode: Text.Wrap
                    }
                    BrutalButton {
                        Layout.fillWidth: true
                        text: "Cambiar contraseña"
                        variant: BrutalButtonVariant.Secondary
                        expand: true
                        loading: page.logic.changingPassword
                        onClicked: page.logic.changePassword()
                    }
                }
            }

            KavEyebrowText {
                Layout.topMargin: KavMetrics.spaceS
                visible: page.logic.biometricAvailable
                text: "SEGURIDAD"
            }
            BrutalCard {
                Layout.fillWidth: true
                visible: page.logic.biometricAvailable

                KavSwitch {
                    objectName: "biometricSwitch"
                    icon: "fingerprint"
                    text: "Face ID / Touch ID"
                    subtitle: "Accede sin contraseña al abrir la app"
                    checked: page.logic.biometricEnabled
                    onToggled: checked => page.logic.setBiometric(checked)
                }
            }

            KavEyebrowText {
                Layout.topMargin: KavMetrics.spaceS
                text: "PLATAFORMA"
            }
            BrutalCard {
                Layout.fillWidth: true
                objectName: "changelogRow"
                clickable: true
                Accessible.name: "Novedades"
                onClicked: page.logic.openChangelog()

                RowLayout {
                    spacing: KavMetrics.spaceM

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        KavBodyText {
                            text: "Novedades"
                            size: 14
                            weight: Font.Bold
                            Accessible.ignored: true
                        }
                        KavBodyText {
                            Layout.fillWidth: true
                            text: "Ver los últimos cambios de la plataforma"
                            size: 12
                            opacity: 0.6
                            wrapMode: Text.Wrap
                            Accessible.ignored: true
                        }
                    }
                    KavIcon {
                        name: "chevron_right"
                        size: 20
                    }
                }
            }

            KavEyebrowText {
                Layout.topMargin: KavMetrics.spaceS
                text: "ENVIAR COMENTARIO"
            }
            FeedbackFormCard {
                Layout.fillWidth: true
            }

            KavBodyText {
                Layout.fillWidth: true
                Layout.topMargin: KavMetrics.spaceM
                horizontalAlignment: Text.AlignHCenter
                text: page.logic.footerText
                size: 12
                opacity: 0.5
            }
        }
    }
}
