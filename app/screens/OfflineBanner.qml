import QtQuick
import MobileUi
import Kavelo

// The red bar the App root shows above every page while the device is
// offline. It follows ConnectivityNotifier by itself; `shown` can be set to
// show it regardless (the gallery does). Hidden, it takes no room.
Rectangle {
    id: banner

    property bool shown: !ConnectivityNotifier.online

    visible: shown
    implicitWidth: row.implicitWidth + 2 * 16
    implicitHeight: visible ? row.implicitHeight + 2 * 8 : 0
    color: "#B91C1C"

    Accessible.role: Accessible.AlertMessage
    Accessible.name: message.text

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8

        KavIcon {
            name: "wifi_off"
            size: 18
            color: "#FFFFFF"
            anchors.verticalCenter: parent.verticalCenter
        }

        KavBodyText {
            id: message
            text: "Sin conexión a internet"
            size: 13
            weight: 800
            color: "#FFFFFF"
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
    }
}
