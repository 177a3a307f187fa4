pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Home

// One building of the dashboard: the accent square with the building icon,
// name and address, the units badge, and the four counters as chips.
BrutalCard {
    id: root

    property dashboardBuildingCard card

    Accessible.name: card.name

    ColumnLayout {
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Rectangle {
                Layout.preferredWidth: 44
                Layout.preferredHeight: 44
                Layout.alignment: Qt.AlignTop
                color: KavColors.accent
                border.width: KavMetrics.borderWidth
                border.color: KavTheme.palette.border

                KavIcon {
                    anchors.centerIn: parent
                    name: "apartment"
                    size: 24
                    color: KavColors.ink
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                KavDisplayText {
                    Layout.fillWidth: true
                    text: root.card.name
                    size: 16
                    weight: Font.ExtraBold
                    wrapMode: Text.Wrap
                    color: root.contentColor
                }
                KavBodyText {
                    Layout.fillWidth: true
                    visible: root.card.hasAddress
                    text: root.card.address
                    size: 12
                    opacity: 0.5
                    wrapMode: Text.Wrap
                    color: root.contentColor
                }
            }
            StatusBadge {
                Layout.alignment: Qt.AlignTop
                text: root.card.unitsText
                variant: StatusVariant.Neutral
            }
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8

            Repeater {
                model: root.card.chips

                delegate: Rectangle {
                    id: chip
                    required property dashboardFigure modelData
                    implicitWidth: chipRow.implicitWidth + 16
                    implicitHeight: 28
                    width: implicitWidth
                    height: implicitHeight
                    color: "transparent"
                    border.width: 1.5
                    border.color: KavTheme.palette.border
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.chipText

                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 4

                        KavIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: chip.modelData.icon
                            size: 14
                            color: root.contentColor
                        }
                        KavBodyText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: chip.modelData.chipText
                            size: 12
                            weight: Font.DemiBold
                            color: root.contentColor
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }
}
