import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import MobileUi

// The frame of the sign-in pages: a scrollable column, centred on the page
// while it fits, at most 440 wide. The page's content goes in as children.
Rectangle {
    id: root

    default property alias content: column.data
    property int spacing: KavMetrics.spaceL

    color: KavTheme.palette.background

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 2 * KavMetrics.spaceXxl)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 2 * KavMetrics.pagePadding, 440)
            x: (flick.width - width) / 2
            y: Math.max(KavMetrics.spaceXxl, (flick.height - implicitHeight) / 2)
            spacing: root.spacing
        }
    }
}
