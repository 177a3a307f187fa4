import QtQuick
import MobileUi

// A list and its detail. Where the area is at least KavLayout.twoPaneWidth
// wide and a detail is wanted (`detailWanted`), the list keeps
// KavLayout.listPaneWidth on the left and the detail fills the right,
// behind a 2-px rule; otherwise the list fills the area and the detail is
// hidden. The list and the detail fill the area they are put in
// (`anchors.fill: parent`).
Item {
    id: root

    property Item list
    property Item detail
    property bool detailWanted: true
    readonly property bool split: detailWanted && width >= KavLayout.twoPaneWidth

    Item {
        id: listArea
        width: root.split ? KavLayout.listPaneWidth : root.width
        height: root.height
        children: root.list ? [root.list] : []
    }
    Rectangle {
        id: rule
        x: listArea.width
        width: KavMetrics.borderWidth
        height: root.height
        visible: root.split
        color: KavTheme.palette.border
    }
    Item {
        id: detailArea
        x: rule.x + rule.width
        width: Math.max(0, root.width - x)
        height: root.height
        visible: root.split
        children: root.detail ? [root.detail] : []
    }
}
