import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo

// The suggestion to turn on biometric unlock. The opener handles the
// choice: activateChosen / notNowChosen, or the sheet result finished(bool).
Item {
    id: view

    property BiometricSetupSheet logic: BiometricSetupSheet {}

    implicitWidth: 390
    implicitHeight: content.implicitHeight + 2 * KavMetrics.spaceXl

    Rectangle {
        anchors.fill: parent
        color: KavTheme.theme.sheetBackground
    }

    ColumnLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: KavMetrics.spaceXl
        spacing: KavMetrics.spaceL

        KavIcon {
            Layout.alignment: Qt.AlignHCenter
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
            text: "Ahora no"
            onClicked: view.logic.notNow()
        }
    }
}
