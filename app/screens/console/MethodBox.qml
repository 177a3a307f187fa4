import QtQuick
import MobileUi
import Kavelo
import Kavelo.Console

// A request method in a fixed-width box: its colour on a 12% tint (the
// normal text colour for methods without one).
Rectangle {
    id: box

    property string method
    property color tint

    readonly property color ink: box.tint.valid ? box.tint : KavTheme.palette.ink

    implicitWidth: 64
    implicitHeight: 26
    color: Qt.rgba(box.ink.r, box.ink.g, box.ink.b, 0.12)

    KavBodyText {
        anchors.centerIn: parent
        text: box.method
        size: 11
        weight: Font.Black
        color: box.ink
        Accessible.ignored: true
    }
}
