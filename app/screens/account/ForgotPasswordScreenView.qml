import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo

// The forgotten-password page: the request form, then its confirmation.
Rectangle {
    id: page

    readonly property ForgotPasswordScreen logic: ForgotPasswordScreen {}

    color: KavTheme.palette.background

    PageTopBar {
        id: bar
        width: parent.width
        title: "Recuperar contraseña"
        onBack: Navigator.pop()
    }

    SignInPage {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        ColumnLayout {
            Layout.fillWidth: true
            visible: !page.logic.sent
            spacing: KavMetrics.spaceL

            SignInTitle {
                title: "¿Olvidaste tu contraseña?"
                text: "Ingresa tu correo registrado y te enviaremos un enlace para restablecerla."
            }
            KavFormField {
                Layout.fillWidth: true
                Layout.topMargin: KavMetrics.spaceS
                label: "Email"

                KavTextField {
                    text: page.logic.email
                    onTextChanged: page.logic.email = text
                    placeholderText: "tu@correo.com"
                    inputMethodHints: Qt.ImhEmailCharactersOnly
                    autocorrect: false
                    enterKeyType: Qt.EnterKeyDone
                    readOnly: page.logic.sending
                    onSubmitted: page.logic.send()
                }
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: page.logic.hasError
                message: page.logic.error
            }
            BrutalButton {
                expand: true
                text: page.logic.buttonText
                loading: page.logic.sending
                onClicked: page.logic.send()
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: page.logic.sent
            spacing: KavMetrics.spaceL

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 80
                implicitHeight: 80
                color: KavColors.accent
                border.width: KavMetrics.borderWidth
                border.color: KavColors.ink

                KavIcon {
                    anchors.centerIn: parent
                    name: "mark_email_read"
                    size: 40
                    color: KavColors.ink
                }
            }
            SignInTitle {
                title: "Revisa tu correo"
                text: "Si el correo está registrado, te enviamos un enlace para restablecer tu contraseña. Es válido por 15 minutos."
            }
            BrutalButton {
                Layout.topMargin: KavMetrics.spaceS
                expand: true
                text: "Volver a iniciar sesión"
                onClicked: Navigator.pop()
            }
        }
    }
}
