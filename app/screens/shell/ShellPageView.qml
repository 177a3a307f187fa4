import QtQuick
import MobileUi
import Kavelo
import Kavelo.Shell

// A page opened from the resident's "Más" sheet: a top bar with the entry's
// label and back arrow over the entry's page.
Rectangle {
    id: page

    required property string title
    required property url pageUrl
    property var pageProperties: ({})

    color: KavTheme.palette.background

    PageTopBar {
        id: bar
        width: parent.width
        title: page.title
        onBack: Navigator.pop()
    }
    Loader {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        Component.onCompleted: setSource(page.pageUrl, page.pageProperties)
    }
}
