import QtQuick
import MobileUi

// The app's transient message bar: show(text) slides it in at the bottom for
// four seconds; a newer message replaces the current one. Place one per
// window, anchored to the bottom.
Item {
    id: root

    property string text
    property int duration: 4000
    readonly property bool shown: timer.running

    function show(message) {
        text = message
        timer.restart()
    }
    function hide() {
        timer.stop()
    }

    implicitHeight: bar.implicitHeight + 2 * KavMetrics.spaceL
    visible: bar.y < height
    clip: true

    Timer {
        id: timer
        interval: root.duration
    }

    KavBox {
        id: bar
        x: KavMetrics.spaceL
        y: root.shown ? KavMetrics.spaceL : root.height + KavMetrics.shadowOffset
        width: root.width - 2 * KavMetrics.spaceL - KavMetrics.shadowOffset
        implicitHeight: label.implicitHeight + 2 * 14
        height: implicitHeight
        fill: KavTheme.dark ? KavColors.paper : KavColors.ink
        borderColor: fill
        shadowColor: KavColors.accent

        Behavior on y {
            NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
        }

        KavBodyText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            width: parent.width - 32
            text: root.text
            size: 13
            weight: Font.Bold
            color: KavTheme.dark ? KavColors.ink : KavColors.paper
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.ignored: !root.shown
        }

        MouseArea {
            anchors.fill: parent
            onClicked: root.hide()
        }
    }
}
