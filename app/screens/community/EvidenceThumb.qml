import QtQuick
import MobileUi
import Kavelo
import Kavelo.Community

// A 64 × 64 evidence photo with a small close mark that removes it.
Rectangle {
    id: root

    property alias source: image.source
    property string name

    signal removeClicked

    implicitWidth: 64
    implicitHeight: 64
    color: KavTheme.palette.surfaceMuted
    border.width: KavMetrics.borderWidth
    border.color: KavTheme.palette.border
    Accessible.role: Accessible.Graphic
    Accessible.name: name

    Image {
        id: image
        anchors.fill: parent
        anchors.margins: KavMetrics.borderWidth
        sourceSize.width: 128
        sourceSize.height: 128
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        clip: true
    }
    Rectangle {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: -6
        width: 22
        height: 22
        radius: 11
        color: KavColors.error
        border.width: KavMetrics.borderWidth
        border.color: KavTheme.palette.border

        KavIcon {
            anchors.centerIn: parent
            name: "close"
            size: 14
            color: KavColors.white
        }
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            onClicked: root.removeClicked()
        }
        Accessible.role: Accessible.Button
        Accessible.name: "Quitar " + root.name
        Accessible.onPressAction: root.removeClicked()
        activeFocusOnTab: true
        Keys.onSpacePressed: root.removeClicked()
        Keys.onReturnPressed: root.removeClicked()
        Keys.onEnterPressed: root.removeClicked()
        KavFocusMark {}
    }
}
