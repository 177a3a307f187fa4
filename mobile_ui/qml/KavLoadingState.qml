import QtQuick
import QtQuick.Layouts
import MobileUi

// A centred accent spinner with an optional message ("Cargando...").
ColumnLayout {
    id: root

    property string message

    spacing: 0
    Accessible.role: Accessible.Indicator
    Accessible.name: message !== "" ? message : "Cargando"

    KavSpinner {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 32
        Layout.bottomMargin: root.message === "" ? 32 : 0
        Layout.preferredWidth: 32
        Layout.preferredHeight: 32
        strokeWidth: 3
        color: KavColors.accent
    }
    KavBodyText {
        Layout.topMargin: 14
        Layout.fillWidth: true
        visible: root.message !== ""
        text: root.message
        size: 13
        weight: Font.Bold
        opacity: 0.6
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
    KavBodyText {
        Layout.topMargin: 4
        Layout.bottomMargin: 32
        Layout.fillWidth: true
        visible: root.message !== ""
        text: "Un momento..."
        size: 11
        opacity: 0.35
        horizontalAlignment: Text.AlignHCenter
        Accessible.ignored: true
    }
}
