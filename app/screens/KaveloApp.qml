import QtQuick
import QtQuick.Controls.Basic
import Kavelo

ApplicationWindow {
    id: window
    width: 390
    height: 844
    visible: true
    title: "Kavelo"

    Label {
        anchors.centerIn: parent
        text: SessionController.state.statusName
    }
}
