import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo

// The suggestion to turn on biometric unlock. The opener handles the
// choice: activateChosen / notNowChosen, or the sheet result finished(bool).
KavSheetFrame {
    id: view

    property BiometricSetupSheet logic: BiometricSetupSheet {}

    closable: false
    implicitWidth: 390

    ColumnLayout {
        spacing: KavMetrics.spaceL

        KavIcon {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: KavMetrics.spaceS
            name: "fingerprint"
            size: 64
            color: KavColors.accent
            Accessible.ignored: true
        }
        SignInTitle {
            title: "Activa Face ID / Touch ID"
            text: "Accede más rápido en próximas sesiones sin escribir tu contraseña."
        }
        BrutalButton {
            Layout.fillWidth: true
            Layout.topMargin: KavMetrics.spaceS
            expand: true
            text: "Activar"
            onClicked: view.logic.activate()
        }
        KavTextButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: KavMetrics.spaceS
            text: "Ahora no"
            onClicked: view.logic.notNow()
        }
    }
}
