import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// The tappable header row of a collapsible section: icon, title, chevron.
Item {
    id: root

    property string icon
    property string title
    property bool expanded: false

    signal toggled

    implicitHeight: KavMetrics.touchTarget
    Accessible.role: Accessible.Button
    Accessible.name: root.title
    Accessible.onPressAction: root.toggled()
    activeFocusOnTab: true
    Keys.onSpacePressed: root.toggled()
    Keys.onReturnPressed: root.toggled()
    Keys.onEnterPressed: root.toggled()

    RowLayout {
        anchors.fill: parent
        spacing: KavMetrics.spaceS

        KavIcon {
            name: root.icon
            size: 20
        }
        KavDisplayText {
            Layout.fillWidth: true
            text: root.title
            size: 15
            weight: Font.Bold
        }
        KavIcon {
            name: root.expanded ? "expand_less" : "expand_more"
            size: 22
        }
    }
    TapHandler {
        onTapped: root.toggled()
    }
    KavFocusMark {}
}
