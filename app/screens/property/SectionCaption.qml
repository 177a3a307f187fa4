import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Property

// A section caption of the units tab ("TORRES") with, when `actionName` is
// set, a text button "Agregar" with a plus icon at the right.
RowLayout {
    id: root

    property string text
    // What the "Agregar" button adds, for screen readers; "" = no button.
    property string actionName

    signal action

    spacing: KavMetrics.spaceS

    KavEyebrowText {
        Layout.fillWidth: true
        text: root.text
    }
    Item {
        visible: root.actionName !== ""
        implicitWidth: addRow.implicitWidth + 2 * 6
        implicitHeight: Math.max(addRow.implicitHeight + 2 * 6, 36)
        opacity: area.pressed ? 0.6 : 1
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: root.actionName
        Accessible.focusable: true
        Accessible.onPressAction: root.action()
        Keys.onSpacePressed: root.action()

        Row {
            id: addRow
            anchors.centerIn: parent
            spacing: 2

            KavIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "add"
                size: 18
            }
            KavBodyText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Agregar"
                size: 13
                weight: Font.ExtraBold
                Accessible.ignored: true
            }
        }
        MouseArea {
            id: area
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.action()
        }
    }
}
