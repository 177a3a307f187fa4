import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Help

// One question of the FAQ: the question with an arrow; tapping it opens
// the answer below (the page keeps one open at a time).
Item {
    id: tile

    required property faqItem entry
    property bool open: false
    property bool divided: false

    signal toggled

    implicitHeight: column.implicitHeight + (divided ? 1 : 0)

    Rectangle {
        visible: tile.divided
        width: parent.width
        height: 1
        color: KavTheme.palette.border
        opacity: 0.2
    }

    ColumnLayout {
        id: column
        y: tile.divided ? 1 : 0
        width: parent.width
        spacing: 0

        Item {
            Layout.fillWidth: true
            implicitHeight: questionRow.implicitHeight + 2 * KavMetrics.spaceM
            Accessible.role: Accessible.Button
            Accessible.name: tile.entry.question
            Accessible.onPressAction: tile.toggled()
            activeFocusOnTab: true
            Keys.onSpacePressed: tile.toggled()
            Keys.onReturnPressed: tile.toggled()
            Keys.onEnterPressed: tile.toggled()

            RowLayout {
                id: questionRow
                anchors.fill: parent
                anchors.margins: KavMetrics.spaceM
                spacing: KavMetrics.spaceS

                KavBodyText {
                    Layout.fillWidth: true
                    text: tile.entry.question
                    size: 14
                    weight: Font.Bold
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                }
                KavIcon {
                    name: tile.open ? "expand_less" : "expand_more"
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: tile.toggled()
            }
            KavFocusMark {}
        }
        KavBodyText {
            Layout.fillWidth: true
            Layout.leftMargin: KavMetrics.spaceM
            Layout.rightMargin: KavMetrics.spaceM
            Layout.bottomMargin: KavMetrics.spaceM
            visible: tile.open
            text: tile.entry.answer
            size: 13
            lineHeight: 1.4
            opacity: 0.7
            wrapMode: Text.Wrap
        }
    }
}
