import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Shell

// A small accent-outlined chip on the drawer's black header ("Cambiar", the
// building picker).
Rectangle {
    id: chip

    property string icon
    property string trailingIcon
    property string text

    signal clicked

    implicitWidth: row.implicitWidth + 2 * 8
    implicitHeight: 28
    color: "transparent"
    border.width: 1
    border.color: KavColors.accent

    Accessible.role: Accessible.Button
    Accessible.name: chip.text
    Accessible.onPressAction: chip.clicked()
    activeFocusOnTab: true
    Keys.onSpacePressed: chip.clicked()
    Keys.onReturnPressed: chip.clicked()
    Keys.onEnterPressed: chip.clicked()

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: chip.clicked()
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 4

        KavIcon {
            name: chip.icon
            size: 14
            color: KavColors.accent
        }
        KavBodyText {
            Layout.fillWidth: true
            text: chip.text
            size: 12
            weight: Font.Bold
            color: KavColors.accent
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        KavIcon {
            visible: chip.trailingIcon !== ""
            name: chip.trailingIcon
            size: 14
            color: KavColors.accent
        }
    }
    KavFocusMark {}
}
