import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Shell

// One of the resident's main tabs: its icon over its label, bold and
// coloured when selected. The bottom bar and the side rail both draw them.
Item {
    id: button

    required property shellTab tab

    signal clicked

    Accessible.role: Accessible.PageTab
    Accessible.name: button.tab.label
    Accessible.selected: button.tab.selected
    Accessible.onPressAction: button.clicked()
    activeFocusOnTab: true
    Keys.onSpacePressed: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
    ColumnLayout {
        anchors.centerIn: parent
        spacing: 2

        KavIcon {
            Layout.alignment: Qt.AlignHCenter
            name: button.tab.icon
            size: 24
            color: button.tab.selected ? KavTheme.theme.navigationSelected : KavTheme.theme.navigationUnselected
        }
        KavBodyText {
            Layout.alignment: Qt.AlignHCenter
            text: button.tab.label
            size: button.tab.selected ? 14 : 12
            weight: button.tab.selected ? Font.ExtraBold : Font.Medium
            color: button.tab.selected ? KavTheme.theme.navigationSelected : KavTheme.theme.navigationUnselected
            Accessible.ignored: true
        }
    }
    KavFocusMark {}
}
