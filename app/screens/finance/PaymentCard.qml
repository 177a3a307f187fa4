import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// One payment of the history: amount (struck through and tagged "Anulado"
// when voided) and date, how it was paid and by whom, the evidence and
// "Anular". A voided payment is drawn at half opacity.
BrutalCard {
    id: card

    // Blue text that stays readable on the dark surface.
    readonly property color infoInk: KavTheme.theme.dark ? KavColors.infoFill : KavColors.info

    required property payment entry
    property bool voiding: false

    signal evidenceClicked
    signal voidClicked

    opacity: card.entry.voided ? 0.5 : 1

    ColumnLayout {
        spacing: KavMetrics.spaceS

        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceS

            KavDisplayText {
                text: card.entry.amountText
                size: 16
                weight: Font.Bold
                color: card.contentColor
                Accessible.name: text

                // Struck through when voided.
                Rectangle {
                    visible: card.entry.voided
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 2
                    color: card.contentColor
                }
            }
            Rectangle {
                visible: card.entry.voided
                implicitWidth: voidedTag.implicitWidth + 2 * KavMetrics.spaceXs
                implicitHeight: voidedTag.implicitHeight + 4
                color: "transparent"
                border.color: KavColors.error
                border.width: 1

                KavBodyText {
                    id: voidedTag
                    anchors.centerIn: parent
                    text: "Anulado"
                    size: 11
                    weight: Font.Bold
                    color: KavColors.error
                    Accessible.name: text
                }
            }
            Item {
                Layout.fillWidth: true
            }
            KavBodyText {
                text: card.entry.dateText
                size: 13
                color: card.contentColor
                Accessible.name: text
            }
        }
        KavBodyText {
            Layout.fillWidth: true
            text: card.entry.detailLine
            size: 13
            color: card.contentColor
            opacity: 0.75
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        RowLayout {
            Layout.fillWidth: true
            visible: card.entry.hasEvidence || !card.entry.voided
            spacing: KavMetrics.spaceS

            KavCardAction {
                visible: card.entry.hasEvidence
                text: "Ver evidencia"
                icon: "image"
                color: card.infoInk
                onClicked: card.evidenceClicked()
            }
            Item {
                Layout.fillWidth: true
            }
            BrutalButton {
                visible: !card.entry.voided
                text: "Anular"
                variant: BrutalButtonVariant.Secondary
                loading: card.voiding
                onClicked: card.voidClicked()
            }
        }
    }
}
