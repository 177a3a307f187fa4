import QtQuick
import QtQuick.Layouts
import MobileUi

// The frame of the sign-in and account pages: a scrollable column on the
// page background, centred vertically while it fits and at most 480 wide.
Item {
    id: root

    default property alias content: column.data
    property color background: KavTheme.palette.background

    implicitWidth: 390
    implicitHeight: 844

    Rectangle {
        anchors.fill: parent
        color: root.background
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 2 * KavMetrics.pagePadding)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 2 * KavMetrics.pagePadding, 480)
            x: (flick.width - width) / 2
            y: Math.max(KavMetrics.pagePadding, (flick.height - implicitHeight) / 2)
            spacing: KavMetrics.spaceL
        }
    }
}
