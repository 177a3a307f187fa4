import QtQuick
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

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 2 * KavMetrics.pagePadding, 440)
            x: (flick.width - width) / 2
            y: Math.max(KavMetrics.spaceXxl, (flick.height - implicitHeight) / 2)
            spacing: root.spacing
        }
    }

    Loader {
        // the scroll bar, loaded the first time the column overflows
        readonly property bool overflows: flick.height > 0 && flick.contentHeight > flick.height

        function loadOnOverflow() {
            if (overflows && status === Loader.Null)
                setSource("SignInScrollBar.qml", { flickable: flick })
        }

        onOverflowsChanged: loadOnOverflow()
        Component.onCompleted: loadOnOverflow()
    }
}
