import QtQuick
import MobileUi
import Kavelo
import Kavelo.Community

// The 64 × 64 tile that takes a photo with the camera; while an upload runs
// it shows progress and does not react.
Rectangle {
    id: root

    property bool busy: false

    signal clicked

    implicitWidth: 64
    implicitHeight: 64
    color: KavTheme.palette.surface
    border.width: KavMetrics.borderWidth
    border.color: KavTheme.palette.border
    opacity: enabled ? 1 : 0.5
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: "Tomar foto"
    Accessible.onPressAction: if (root.enabled && !root.busy) root.clicked()

    KavIcon {
        anchors.centerIn: parent
        visible: !root.busy
        name: "photo_camera"
        size: 26
    }
    KavSpinner {
        anchors.centerIn: parent
        width: 26
        height: 26
        visible: root.busy
    }
    MouseArea {
        anchors.fill: parent
        enabled: !root.busy
        onClicked: root.clicked()
    }
}
