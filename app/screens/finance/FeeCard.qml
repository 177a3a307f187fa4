import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// One fee of the administrator's list: description and status, the unit,
// total and due date, what was paid of a partial fee, the resident's
// receipt, and the "Registrar pago" / "Ver pagos" actions.
BrutalCard {
    id: card

    // Blue text that stays readable on the dark surface.
    readonly property color infoInk: KavTheme.theme.dark ? KavColors.infoFill : KavColors.info

    required property fee entry

    signal registerClicked
    signal paymentsClicked
    signal receiptClicked

    ColumnLayout {
        spacing: KavMetrics.spaceS

        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceS

            KavDisplayText {
                Layout.fillWidth: true
                text: card.entry.description
                size: 15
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
            text: card.entry.adminSummary
            size: 13
            color: card.contentColor
            opacity: 0.75
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        KavBodyText {
            visible: card.entry.isPartial
            text: card.entry.paidText
            size: 13
            weight: Font.DemiBold
            color: card.infoInk
            Accessible.name: text
        }
        KavCardAction {
            visible: card.entry.hasReceipt
            text: "Comprobante enviado"
            icon: "receipt_long"
            color: card.infoInk
            onClicked: card.receiptClicked()
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceS
            visible: !card.entry.isPaid || card.entry.hasPayments

            BrutalButton {
                Layout.fillWidth: true
                visible: !card.entry.isPaid
                text: "Registrar pago"
                variant: BrutalButtonVariant.Secondary
                onClicked: card.registerClicked()
            }
            Item {
                Layout.fillWidth: true
                visible: card.entry.isPaid
            }
            KavIconButton {
                visible: card.entry.hasPayments
                icon: "history"
                name: "Ver pagos"
                color: card.contentColor
                onClicked: card.paymentsClicked()
            }
        }
    }
}
