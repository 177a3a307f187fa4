import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// One booking of the administrator's list: the area beside the status, the
// day and time, and for a pending booking "Aprobar" and "Rechazar".
BrutalCard {
    id: card

    required property booking entry
    property bool busy: false

    signal approveClicked
    signal rejectClicked

    ColumnLayout {
        spacing: KavMetrics.spaceS

        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceS

            KavDisplayText {
                Layout.fillWidth: true
                text: card.entry.areaName
                size: 16
                weight: Font.Bold
                color: card.contentColor
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            StatusBadge {
                text: card.entry.statusLabel
                variant: card.entry.statusVariant
            }
        }
        KavBodyText {
            Layout.fillWidth: true
            text: card.entry.dateText
            size: 13
            color: card.contentColor
            opacity: 0.75
            Accessible.name: text
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: KavMetrics.spaceXs
            visible: card.entry.pending
            spacing: KavMetrics.spaceM

            BrutalButton {
                Layout.fillWidth: true
                text: "Aprobar"
                enabled: !card.busy
                onClicked: card.approveClicked()
            }
            BrutalButton {
                Layout.fillWidth: true
                text: "Rechazar"
                variant: BrutalButtonVariant.Danger
                enabled: !card.busy
                onClicked: card.rejectClicked()
            }
        }
    }
}
