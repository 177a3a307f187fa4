import QtQuick
import MobileUi

// The home of an account whose role the App does not know. It offers no
// action.
Rectangle {
    color: KavTheme.palette.background

    KavDisplayText {
        anchors.centerIn: parent
        width: parent.width - 2 * KavMetrics.pagePadding
        text: "Rol no soportado"
        size: 18
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Accessible.name: text
    }
}
