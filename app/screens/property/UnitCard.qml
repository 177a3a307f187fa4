import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Property

// One unit: "Unidad 5B" beside its status badge, the subtitle, and a delete
// icon.
BrutalCard {
    id: card

    required property unit entry

    signal deleteClicked

    ColumnLayout {
        spacing: KavMetrics.spaceXs

        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceS

            KavDisplayText {
                text: card.entry.title
                size: 16
                weight: Font.ExtraBold
                color: card.contentColor
                Accessible.name: text
            }
            StatusBadge {
                text: card.entry.statusLabel
                variant: card.entry.statusVariant
            }
            Item {
                Layout.fillWidth: true
            }
            KavIconButton {
                icon: "delete_outline"
                name: "Eliminar " + card.entry.title
                color: card.contentColor
                onClicked: card.deleteClicked()
            }
        }
        KavBodyText {
            Layout.fillWidth: true
            text: card.entry.subtitle
            size: 12
            color: card.contentColor
            opacity: 0.6
            wrapMode: Text.Wrap
            Accessible.name: text
        }
    }
}
