pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import MobileUi

// A row of equal segments with exactly one chosen: a 2-px outline, the
// chosen segment in accent. `model` is the list of labels; `currentIndex`
// the chosen one; a tap emits activated(index) (the owner sets currentIndex).
// Each segment is a radio button for screen readers, named by its label.
Item {
    id: root

    property var model: []
    property int currentIndex: 0
    property string formLabel

    signal activated(int index)

    implicitWidth: row.implicitWidth
    implicitHeight: 44
    Accessible.role: Accessible.Grouping
    Accessible.name: formLabel

    Rectangle {
        anchors.fill: parent
        color: KavTheme.palette.surface
        border.width: KavMetrics.borderWidth
        border.color: KavTheme.palette.border
    }

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 0

        Repeater {
            model: root.model

            delegate: Item {
                id: segment

                required property string modelData
                required property int index
                readonly property bool chosen: index === root.currentIndex

                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitWidth: label.implicitWidth + 2 * KavMetrics.spaceM

                activeFocusOnTab: true
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: chosen
                Accessible.name: modelData
                Accessible.focusable: true
                Accessible.onPressAction: root.activated(segment.index)
                Keys.onSpacePressed: root.activated(segment.index)

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: KavMetrics.borderWidth
                    color: segment.chosen ? KavColors.accent : "transparent"
                }
                Rectangle {
                    visible: segment.index > 0
                    width: KavMetrics.borderWidth
                    height: parent.height
                    color: KavTheme.palette.border
                }
                KavBodyText {
                    id: label
                    anchors.centerIn: parent
                    text: segment.modelData
                    size: 13
                    weight: segment.chosen ? Font.ExtraBold : Font.DemiBold
                    color: segment.chosen ? KavColors.ink : KavTheme.palette.ink
                    Accessible.ignored: true
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.activated(segment.index)
                }
            }
        }
    }
}
