import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.People

// One resident of the list: the name (or e-mail) in bold, the e-mail, then
// the type badge and the unit.
BrutalCard {
    id: card

    required property resident resident

    Accessible.name: resident.title

    ColumnLayout {
        spacing: KavMetrics.spaceXs

        KavBodyText {
            Layout.fillWidth: true
            text: card.resident.title
            size: 15
            weight: Font.Bold
            elide: Text.ElideRight
            color: card.contentColor
        }
        KavBodyText {
            Layout.fillWidth: true
            text: card.resident.email
            size: 13
            opacity: 0.65
            elide: Text.ElideRight
            color: card.contentColor
        }
        RowLayout {
            Layout.topMargin: KavMetrics.spaceXs
            spacing: KavMetrics.spaceS

            StatusBadge {
                text: card.resident.typeLabel
                variant: StatusVariant.Neutral
            }
            KavBodyText {
                text: card.resident.unitLabel
                size: 13
                weight: Font.DemiBold
                color: card.contentColor
                Accessible.name: text
            }
        }
    }
}
