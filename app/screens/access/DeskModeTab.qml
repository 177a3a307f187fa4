import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Access

// One mode tab of the desk: filled with the accent and dark text when
// active.
Rectangle {
    id: tab

    property string icon
    property string text
    property bool active: false

    signal clicked

    implicitHeight: 48
    color: active ? KavColors.accent : KavTheme.palette.surface
    border.width: KavMetrics.borderWidth
    border.color: KavTheme.palette.border
    Accessible.role: Accessible.PageTab
    Accessible.name: tab.text
    Accessible.checkable: true
    Accessible.checked: tab.active
    Accessible.onPressAction: tab.clicked()
    activeFocusOnTab: true
    Keys.onSpacePressed: tab.clicked()
    Keys.onReturnPressed: tab.clicked()
    Keys.onEnterPressed: tab.clicked()

    RowLayout {
        anchors.centerIn: parent
        spacing: KavMetrics.spaceS

        KavIcon {
            name: tab.icon
            size: 20
            color: tab.active ? KavColors.ink : KavTheme.palette.ink
        }
        KavDisplayText {
            text: tab.text
            size: 14
            weight: Font.Bold
            color: tab.active ? KavColors.ink : KavTheme.palette.ink
            Accessible.ignored: true
        }
    }
    TapHandler {
        onTapped: tab.clicked()
    }
    KavFocusMark {}
}
