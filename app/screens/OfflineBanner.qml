import QtQuick
import MobileUi
import Kavelo

// The red bar the App root shows above every page while the device is
// offline. It follows ConnectivityNotifier by itself; `shown` can be set to
// show it regardless (the gallery does). Hidden, it takes no room; its
// content is built the first time it shows.
Rectangle {
    id: banner

    property bool shown: !ConnectivityNotifier.online
    readonly property string message: "Sin conexión a internet"

    visible: shown
    implicitWidth: content.implicitWidth + 2 * 16
    implicitHeight: visible ? content.implicitHeight + 2 * 8 : 0
    color: "#B91C1C"

    Accessible.role: Accessible.AlertMessage
    Accessible.name: message

    Loader {
        id: content
        anchors.centerIn: parent
        active: banner.visible || status === Loader.Ready
        sourceComponent: Row {
            spacing: 8

            KavIcon {
                name: "wifi_off"
                size: 18
                color: "#FFFFFF"
                anchors.verticalCenter: parent.verticalCenter
            }

            KavBodyText {
                text: banner.message
                size: 13
                weight: 800
                color: "#FFFFFF"
                anchors.verticalCenter: parent.verticalCenter
                Accessible.ignored: true
            }
        }
    }
}
