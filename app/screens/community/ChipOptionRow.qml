pragma ComponentBehavior: Bound

import QtQuick
import MobileUi
import Kavelo
import Kavelo.Community

// A wrapping row of chips over ChipOption values: the screen decides which
// is selected; a tap reports the chip's value through `chosen(value)`.
Flow {
    id: root

    property var options: []

    signal chosen(string value)

    spacing: KavMetrics.spaceS

    Repeater {
        model: root.options

        delegate: KavChip {
            required property chipOption modelData
            text: modelData.label
            selected: modelData.selected
            onClicked: root.chosen(modelData.value)
        }
    }
}
