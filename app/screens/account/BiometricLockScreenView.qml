import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo

// The biometric lock of a stored session. The check starts by itself the
// first time the page is shown.
SignInPage {
    id: view

    property BiometricLockScreen logic: BiometricLockScreen {}

    Component.onCompleted: logic.startOnce()

    LogoMark {
        Layout.alignment: Qt.AlignHCenter
    }
    KavIcon {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: KavMetrics.spaceL
        name: "fingerprint"
        size: 96
        color: KavColors.accent
        Accessible.ignored: true
    }
    SignInTitle {
        title: view.logic.title
        text: "Usa Face ID o Touch ID para continuar"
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
        text: view.logic.buttonText
        loading: view.logic.checking
        onClicked: view.logic.authenticate()
    }
    KavTextButton {
        Layout.alignment: Qt.AlignHCenter
        text: "Usar contraseña"
        onClicked: view.logic.usePassword()
    }
}
