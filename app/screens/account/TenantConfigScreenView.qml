import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo

// The building link page.
SignInPage {
    id: page

    readonly property TenantConfigScreen logic: TenantConfigScreen {}

    LogoMark {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: KavMetrics.spaceS
    }
    SignInTitle {
        title: LocaleNotifier.strings.buildingQuestion
        text: page.logic.explanation
    }
    KavFormField {
        Layout.fillWidth: true
        Layout.topMargin: KavMetrics.spaceS
        label: LocaleNotifier.strings.buildingIdLabel
        errorText: page.logic.error

        KavTextField {
            text: page.logic.identifier
            onTextChanged: page.logic.identifier = text
            placeholderText: LocaleNotifier.strings.buildingIdHint
            leadingIcon: "apartment"
            autocorrect: false
            inputMethodHints: Qt.ImhNoAutoUppercase
            enterKeyType: Qt.EnterKeyDone
            readOnly: page.logic.linking
            onSubmitted: page.logic.link()
        }
    }
    BrutalButton {
        Layout.topMargin: KavMetrics.spaceXs
        expand: true
        text: LocaleNotifier.strings.linkBuilding
        loading: page.logic.linking
        onClicked: page.logic.link()
    }
    BrutalButton {
        expand: true
        variant: BrutalButtonVariant.Ghost
        icon: "public"
        text: LocaleNotifier.strings.globalAccess
        enabled: !page.logic.linking
        onClicked: page.logic.skipTenant()
    }
    KavTextButton {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        text: page.logic.serverText
        size: 12
        weight: Font.Medium
        enabled: !page.logic.linking
        onClicked: page.logic.changeServer()
    }
}
