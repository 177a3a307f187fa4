pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.People

// The outcome of an import: a bordered box in the given colours with a
// heading and, for a refused file, one line per refused row.
Rectangle {
    id: box

    property color fill
    property color ink
    property string heading
    property var lines: []

    implicitHeight: column.implicitHeight + 2 * KavMetrics.cardPadding
    color: fill
    border.width: KavMetrics.borderWidth
    border.color: ink

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: KavMetrics.cardPadding
        spacing: KavMetrics.spaceXs

        KavBodyText {
            Layout.fillWidth: true
            text: box.heading
            weight: Font.Bold
            color: box.ink
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        Repeater {
            model: box.lines

            delegate: KavBodyText {
                required property string modelData
                Layout.fillWidth: true
                text: modelData
                size: 13
                color: box.ink
                wrapMode: Text.Wrap
                Accessible.name: text
            }
        }
    }
}
