pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo

// The company choice: one tile per company of the session, then "Volver".
SignInPage {
    id: view

    property CompanySelectionScreen logic: CompanySelectionScreen {}

    LogoMark {
        Layout.alignment: Qt.AlignHCenter
    }
    SignInTitle {
        title: LocaleNotifier.strings.selectCompany
        text: LocaleNotifier.strings.selectCompanySubtitle
    }
    KavErrorAlert {
        Layout.fillWidth: true
        visible: view.logic.hasError
        message: view.logic.error
    }
    Repeater {
        model: view.logic.tiles

        delegate: CompanyTileView {
            required property companyTile modelData
            Layout.fillWidth: true
            tile: modelData
            inactiveText: LocaleNotifier.strings.accountInactive
            onTapped: view.logic.select(tile.id)
        }
    }
    KavTextButton {
        Layout.alignment: Qt.AlignHCenter
        text: LocaleNotifier.strings.back
        onClicked: view.logic.back()
    }
}
