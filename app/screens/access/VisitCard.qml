import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Access

// One visit. The resident's card: the visitor, the creation date and the
// status badge. The building's history (`history`): the visitor with the
// badge, the unit and creator line, and "Check-in" for a pending visit or
// "Check-out" for one inside.
BrutalCard {
    id: card

    required property visit entry
    property bool history: false

    signal checkInClicked
    signal checkOutClicked

    ColumnLayout {
        spacing: KavMetrics.spaceS

        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceM

            ColumnLayout {
                Layout.fillWidth: true
                spacing: KavMetrics.spaceXs

                KavDisplayText {
                    Layout.fillWidth: true
                    text: card.entry.visitorName
                    size: 15
                    weight: Font.Bold
                    color: card.contentColor
                    wrapMode: Text.Wrap
                    Accessible.name: text
                }
                KavBodyText {
                    Layout.fillWidth: true
                    text: card.history ? card.entry.detailLine : card.entry.dateText
                    visible: text !== ""
                    size: 12
                    color: card.contentColor
                    opacity: 0.7
                    wrapMode: Text.Wrap
                    Accessible.name: text
                }
            }
            StatusBadge {
                Layout.alignment: Qt.AlignTop
                text: card.entry.statusLabel
                variant: card.entry.statusVariant
            }
        }
        BrutalButton {
            visible: card.history && card.entry.canCheckIn
            text: "Check-in"
            icon: "login"
            variant: BrutalButtonVariant.Secondary
            onClicked: card.checkInClicked()
        }
        BrutalButton {
            visible: card.history && card.entry.canCheckOut
            text: "Check-out"
            icon: "logout"
            onClicked: card.checkOutClicked()
        }
    }
}
