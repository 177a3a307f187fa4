import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo

// The forced password change: no back arrow, the only way on is saving.
Item {
    id: view

    property ChangePasswordScreen logic: ChangePasswordScreen {}

    implicitWidth: 390
    implicitHeight: 844

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PageTopBar {
            Layout.fillWidth: true
            title: "Cambiar contraseña"
            canGoBack: false
        }
        SignInPage {
            Layout.fillWidth: true
            Layout.fillHeight: true

            LogoMark {
                Layout.alignment: Qt.AlignHCenter
            }
            KavBodyText {
                Layout.fillWidth: true
                text: "Por seguridad, debes establecer una contraseña propia antes de continuar."
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                opacity: 0.7
                Accessible.name: text
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Contraseña actual"

                KavTextField {
                    objectName: "currentPasswordField"
                    hidden: true
                    enterKeyType: Qt.EnterKeyNext
                    onTextChanged: view.logic.currentPassword = text
                    onSubmitted: newPassword.focusEditor()
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Nueva contraseña"

                KavTextField {
                    id: newPassword
                    objectName: "newPasswordField"
                    hidden: true
                    enterKeyType: Qt.EnterKeyDone
                    onTextChanged: view.logic.newPassword = text
                    onSubmitted: view.logic.save()
                }
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: view.logic.hasError
                message: view.logic.error
            }
            BrutalButton {
                Layout.fillWidth: true
                Layout.topMargin: KavMetrics.spaceS
                expand: true
                text: "Guardar y continuar"
                loading: view.logic.saving
                onClicked: view.logic.save()
            }
        }
    }
}
