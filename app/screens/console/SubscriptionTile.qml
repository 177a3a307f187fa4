import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console

// A company's subscription: name and address with the status pill, then the
// plan pill, the amount per period and the renewal date.
BrutalCard {
    id: tile

    required property sub entry

    Accessible.name: tile.entry.companyName

    ColumnLayout {
        spacing: KavMetrics.spaceS

        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceS

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                KavBodyText {
                    Layout.fillWidth: true
                    text: tile.entry.companyName
                    weight: Font.Bold
                    elide: Text.ElideRight
                    Accessible.name: text
                }
                KavBodyText {
                    Layout.fillWidth: true
                    text: tile.entry.address
                    size: 12
                    opacity: 0.6
                    elide: Text.ElideRight
                    Accessible.name: text
                }
            }
            Rectangle {
                implicitWidth: status.implicitWidth + 16
                implicitHeight: status.implicitHeight + 6
                color: Qt.rgba(tile.entry.statusColor.r, tile.entry.statusColor.g, tile.entry.statusColor.b, 0.15)

                KavBodyText {
                    id: status
                    anchors.centerIn: parent
                    text: tile.entry.statusLabel
                    size: 11
                    weight: Font.Bold
                    color: tile.entry.statusColor
                    Accessible.name: text
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceS

            Rectangle {
                implicitWidth: plan.implicitWidth + 14
                implicitHeight: plan.implicitHeight + 6
                color: tile.entry.planFill

                KavBodyText {
                    id: plan
                    anchors.centerIn: parent
                    text: tile.entry.planLabel
                    size: 11
                    weight: Font.Bold
                    color: tile.entry.planInk
                    Accessible.name: text
                }
            }
            KavBodyText {
                text: tile.entry.amountText + tile.entry.periodText
                size: 13
                weight: Font.DemiBold
                Accessible.name: text
            }
            Item {
                Layout.fillWidth: true
            }
            KavBodyText {
                visible: tile.entry.renewalText !== ""
                text: tile.entry.renewalText
                size: 11
                opacity: 0.6
                Accessible.name: text
            }
        }
    }
}
