pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import MobileUi

// A row of tabs in the app bar's colours: equal-width labels in capitals
// over a 2-px rule; the current one is underlined in the accent.
Rectangle {
    id: root

    property var tabs: []
    property int currentIndex: 0

    signal tabClicked(int index)

    implicitHeight: 48
    color: KavTheme.theme.appBarBackground
    Accessible.role: Accessible.PageTabList

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Repeater {
            model: root.tabs

            delegate: Item {
                id: tab
                required property string modelData
                required property int index
                readonly property bool current: index === root.currentIndex

                Layout.fillWidth: true
                Layout.fillHeight: true
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData
                Accessible.selected: current
                Accessible.onPressAction: root.tabClicked(index)
                activeFocusOnTab: true
                Keys.onSpacePressed: root.tabClicked(index)
                Keys.onReturnPressed: root.tabClicked(index)
                Keys.onEnterPressed: root.tabClicked(index)

                KavBodyText {
                    anchors.centerIn: parent
                    text: tab.modelData
                    size: 13
                    weight: tab.current ? Font.Black : Font.Bold
                    letterSpacing: 1
                    color: KavTheme.theme.appBarForeground
                    opacity: tab.current ? 1 : 0.55
                    Accessible.ignored: true
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: KavMetrics.borderWidth
                    width: parent.width
                    height: 4
                    visible: tab.current
                    color: KavColors.accent
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.tabClicked(tab.index)
                }
                KavFocusMark {}
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: KavMetrics.borderWidth
        color: KavTheme.palette.border
    }
}
