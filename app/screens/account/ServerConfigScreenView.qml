import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo

// The server page: dark in both themes.
SignInPage {
    id: page

    readonly property ServerConfigScreen logic: ServerConfigScreen {}

    color: "#0D0D0D"

    LogoMark {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: KavMetrics.spaceS
    }
    SignInTitle {
        title: "Configura el servidor"
        text: "Indica a qué instancia de la API de Kavelo se conectará esta app."
        color: KavColors.paper
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: KavMetrics.spaceS
        spacing: 6

        KavEyebrowText {
            text: "URL DE LA API"
            color: KavColors.paper
            Accessible.ignored: true
        }
        KavTextField {
            id: urlField
            Layout.fillWidth: true
            formLabel: "URL de la API"
            text: page.logic.url
            onTextChanged: page.logic.url = text
            placeholderText: page.logic.defaultUrl
            inputMethodHints: Qt.ImhUrlCharactersOnly
            autocorrect: false
            enterKeyType: Qt.EnterKeyGo
            onSubmitted: page.logic.submit()
        }
        KavBodyText {
            Layout.fillWidth: true
            visible: page.logic.hasError
            text: page.logic.error
            size: 11
            weight: Font.Bold
            color: KavColors.error
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }
    BrutalButton {
        Layout.topMargin: KavMetrics.spaceS
        expand: true
        text: "Continuar"
        loading: page.logic.saving
        shadowColor: KavColors.white
        borderColor: KavColors.accent
        onClicked: page.logic.submit()
    }
}
