import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo

// The home of a role whose own home page the App does not have yet: it names
// the role and lets the user sign out.
SignInPage {
    id: page

    readonly property RoleHome home: RoleHome {}

    LogoMark {
        Layout.alignment: Qt.AlignHCenter
    }
    SignInTitle {
        title: page.home.roleTitle
        text: page.home.homeName
    }
    BrutalButton {
        Layout.topMargin: KavMetrics.spaceL
        expand: true
        variant: BrutalButtonVariant.Secondary
        text: "Cerrar sesión"
        onClicked: SessionController.requestLogout()
    }
}
