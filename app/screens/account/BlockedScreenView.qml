import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo

// The page of a blocked company: its sign, title, text, the support address,
// "Reintentar" for a maintenance block and "Cerrar sesión".
SignInPage {
    id: view

    property BlockedScreen logic: BlockedScreen {}

    LogoMark {
        Layout.alignment: Qt.AlignHCenter
    }
    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: KavMetrics.spaceL
        implicitWidth: 80
        implicitHeight: 80
        color: view.logic.tint
        border.width: 2
        border.color: view.logic.color

        KavIcon {
            anchors.centerIn: parent
            name: view.logic.icon
            size: 40
            color: view.logic.color
            Accessible.ignored: true
        }
    }
    SignInTitle {
        title: view.logic.title
        text: view.logic.text
    }
    KavBodyText {
        Layout.fillWidth: true
        text: view.logic.supportEmail
        size: 14
        weight: Font.Bold
        color: view.logic.color
        horizontalAlignment: Text.AlignHCenter
        Accessible.name: text
    }
    BrutalButton {
        Layout.fillWidth: true
        Layout.topMargin: KavMetrics.spaceS
        visible: view.logic.canRetry
        expand: true
        text: "Reintentar"
        loading: view.logic.retrying
        onClicked: view.logic.retry()
    }
    BrutalButton {
        Layout.fillWidth: true
        expand: true
        text: "Cerrar sesión"
        variant: BrutalButtonVariant.Ghost
        borderColor: KavColors.error
        textColor: KavColors.error
        shadowColor: KavColors.error
        enabled: !view.logic.retrying
        onClicked: view.logic.logout()
    }
}
