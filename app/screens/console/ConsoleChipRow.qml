import QtQuick
import MobileUi
import Kavelo
import Kavelo.Console

// A row of filter chips from maps {code, label, selected}; `chosen` gives the
// tapped chip's code ("" for "Todos").
Flow {
    id: row

    property var chips: []

    signal chosen(string code)

    spacing: KavMetrics.spaceS

    Repeater {
        model: row.chips

        delegate: KavChip {
            required property var modelData
            text: modelData.label
            selected: modelData.selected
            onClicked: row.chosen(modelData.code)
        }
    }
}
