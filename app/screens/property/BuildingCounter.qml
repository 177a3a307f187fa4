import QtQuick
import MobileUi
import Kavelo
import Kavelo.Property

// A small counter of a building card: an icon and its figure.
Row {
    id: root

    property string icon
    property string text
    property color color: KavTheme.palette.ink

    spacing: 4
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    KavIcon {
        anchors.verticalCenter: parent.verticalCenter
        name: root.icon
        size: 16
        color: root.color
    }
    KavBodyText {
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        size: 12
        weight: Font.Bold
        color: root.color
        Accessible.ignored: true
    }
}
