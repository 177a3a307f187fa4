import QtQuick

// One child laid out inside padding, the way a control lays out its content
// item: `padding`, overridden by `horizontalPadding` / `verticalPadding`,
// overridden by each side's own. The child fills what is left; the item's
// implicit size is the child's plus the padding. An optional `background`
// fills the whole item behind the child.
Item {
    id: root

    default property Item content
    property Item background
    property real padding: 0
    property real horizontalPadding: padding
    property real verticalPadding: padding
    property real leftPadding: horizontalPadding
    property real rightPadding: horizontalPadding
    property real topPadding: verticalPadding
    property real bottomPadding: verticalPadding
    readonly property real availableWidth: Math.max(0, width - leftPadding - rightPadding)
    readonly property real availableHeight: Math.max(0, height - topPadding - bottomPadding)

    property bool _complete: false

    implicitWidth: (content ? content.implicitWidth : 0) + leftPadding + rightPadding
    implicitHeight: (content ? content.implicitHeight : 0) + topPadding + bottomPadding

    // Like a control, the child is sized once the item is complete: layouts
    // inside it resized half-built keep stale positions.
    function _place() {
        if (!content || !_complete)
            return
        content.x = Qt.binding(() => root.leftPadding)
        content.y = Qt.binding(() => root.topPadding)
        content.width = Qt.binding(() => root.availableWidth)
        content.height = Qt.binding(() => root.availableHeight)
    }

    onContentChanged: {
        if (content)
            content.parent = root
        _place()
    }
    onBackgroundChanged: {
        if (!background)
            return
        background.parent = root
        background.z = -1
        background.anchors.fill = root
    }
    Component.onCompleted: {
        _complete = true
        _place()
    }
}
