import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// One of the resident's fees: description and status, amount with its
// surcharge and due date, and for an unpaid fee either the receipt upload or
// the line saying the receipt waits for confirmation.
BrutalCard {
    id: card

    // Blue text that stays readable on the dark surface.
    readonly property color infoInk: KavTheme.theme.dark ? KavColors.infoFill : KavColors.info

    required property fee entry
    property bool uploading: false

    signal uploadClicked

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
            text: card.entry.residentSummary
            size: 13
            color: card.contentColor
            opacity: 0.75
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        BrutalButton {
            Layout.fillWidth: true
            visible: card.entry.canUploadReceipt
            text: "Subir comprobante de pago"
            icon: "upload"
            variant: BrutalButtonVariant.Secondary
            loading: card.uploading
            onClicked: card.uploadClicked()
        }
        RowLayout {
            Layout.fillWidth: true
            visible: card.entry.awaitingConfirmation
            spacing: KavMetrics.spaceXs

            KavIcon {
                name: "check_circle"
                size: 18
                color: card.infoInk
            }
            KavBodyText {
                Layout.fillWidth: true
                text: "Comprobante enviado — esperando confirmación"
                size: 13
                weight: Font.DemiBold
                color: card.infoInk
                wrapMode: Text.Wrap
                Accessible.name: text
            }
        }
    }
}
