pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Home

// The company card of the dashboard: black, the caption in accent and the
// four sums in white, each value over its label, in a wrapping row.
KavBox {
    id: root

    property string caption
    property var figures: []

    fill: KavColors.ink
    borderColor: KavTheme.palette.border
    shadowColor: KavTheme.palette.shadow
    implicitHeight: column.implicitHeight + 2 * KavMetrics.cardPadding

    ColumnLayout {
        id: column
        x: KavMetrics.cardPadding
        y: KavMetrics.cardPadding
        width: root.width - 2 * KavMetrics.cardPadding
        spacing: 12

        KavEyebrowText {
            text: root.caption
            color: KavColors.accent
        }
        Flow {
            Layout.fillWidth: true
            spacing: 12

            Repeater {
                model: root.figures

                delegate: Column {
                    required property dashboardFigure modelData
                    width: (column.width - 12) / 2
                    spacing: 2

                    KavDisplayText {
                        text: parent.modelData.value
                        size: 26
                        weight: Font.Black
                        color: KavColors.white
                        Accessible.name: parent.modelData.label + ": " + parent.modelData.value
                    }
                    KavBodyText {
                        text: parent.modelData.label
                        size: 12
                        weight: Font.DemiBold
                        color: KavColors.white
                        opacity: 0.7
                        Accessible.ignored: true // read with the value
                    }
                }
            }
        }
    }
}
