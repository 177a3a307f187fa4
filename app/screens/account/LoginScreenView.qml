import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo

// The sign-in page: the form, or the block panel of a blocked company.
SignInPage {
    id: page

    readonly property LoginScreen logic: LoginScreen {}

    Image {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredHeight: 56
        Layout.preferredWidth: status === Image.Ready ? implicitWidth * 56 / Math.max(1, implicitHeight) : 0
        visible: page.logic.hasLogo && status === Image.Ready
        source: page.logic.logoUrl
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        Accessible.ignored: true
    }
    LogoMark {
        Layout.alignment: Qt.AlignHCenter
        visible: !page.logic.hasLogo
    }
    SignInTitle {
        Layout.topMargin: KavMetrics.spaceS
        title: page.logic.title
        text: page.logic.subtitle
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: KavMetrics.spaceS
        visible: !page.logic.blocked
        spacing: KavMetrics.spaceL

        KavFormField {
            Layout.fillWidth: true
            label: LocaleNotifier.strings.emailLabel

            KavTextField {
                objectName: "emailField"
                text: page.logic.email
                onTextChanged: page.logic.email = text
                placeholderText: "tu@correo.com"
                inputMethodHints: Qt.ImhEmailCharactersOnly
                autocorrect: false
                enterKeyType: Qt.EnterKeyNext
                readOnly: page.logic.loading
            }
        }
        KavFormField {
            Layout.fillWidth: true
            label: LocaleNotifier.strings.passwordLabel

            KavTextField {
                objectName: "passwordField"
                text: page.logic.password
                onTextChanged: page.logic.password = text
                hidden: page.logic.passwordHidden
                enterKeyType: Qt.EnterKeyDone
                readOnly: page.logic.loading
                onSubmitted: page.logic.submit()
                trailing: KavIconButton {
                    icon: page.logic.passwordToggleIcon
                    name: page.logic.passwordToggleName
                    onClicked: page.logic.togglePasswordHidden()
                }
            }
        }
        KavErrorAlert {
            Layout.fillWidth: true
            visible: page.logic.hasError
            message: page.logic.error
        }
        KavTextButton {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: -KavMetrics.spaceS
            horizontalPadding: 0
            text: "¿Olvidaste tu contraseña?"
            enabled: !page.logic.loading
            onClicked: Navigator.pushView("ForgotPasswordScreenView")
        }
        BrutalButton {
            expand: true
            text: page.logic.buttonText
            loading: page.logic.loading
            onClicked: page.logic.submit()
        }
    }

    BlockPanel {
        Layout.fillWidth: true
        Layout.topMargin: KavMetrics.spaceS
        visible: page.logic.blocked
        accent: page.logic.blockColor
        icon: page.logic.blockIcon
        title: page.logic.blockTitle
        text: page.logic.blockText
        supportEmail: page.logic.supportEmail
    }
    KavTextButton {
        Layout.alignment: Qt.AlignHCenter
        visible: page.logic.blocked
        text: LocaleNotifier.strings.tryAgain
        onClicked: page.logic.tryAgain()
    }

    KavTextButton {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: KavMetrics.spaceL
        text: page.logic.footerText
        size: 12
        enabled: !page.logic.loading
        onClicked: page.logic.changeTenant()
    }
}
