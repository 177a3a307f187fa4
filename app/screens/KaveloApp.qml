import QtQuick
import QtQuick.Controls.Basic
import MobileUi
import Kavelo

ApplicationWindow {
    id: window
    width: 390
    height: 844
    visible: true
    title: "Kavelo"
    color: KavTheme.palette.background

    Binding {
        target: KavTheme
        property: "dark"
        value: ThemeNotifier.isDark
    }

    Label {
        anchors.centerIn: parent
        text: SessionController.state.statusName
        color: KavTheme.palette.ink
    }
}
