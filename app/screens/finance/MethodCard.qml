import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// One payment method of the administrator's list: the QR image (or a QR
// icon when it does not load), name, type and account, and the switch and
// delete actions. An inactive method sits on the muted surface.
BrutalCard {
    id: card

    required property paymentMethod entry

    signal toggleClicked
    signal deleteClicked

    fill: card.entry.isActive ? KavTheme.palette.surface : KavTheme.palette.surfaceMuted

    RowLayout {
        spacing: KavMetrics.spaceM

        Rectangle {
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            Layout.alignment: Qt.AlignTop
            color: KavTheme.palette.surfaceMuted
            clip: true

            KavIcon {
                anchors.centerIn: parent
                visible: qr.status !== Image.Ready
                name: "qr_code_2"
                size: 32
                color: card.contentColor
            }
            Image {
                id: qr
                anchors.fill: parent
                source: card.entry.imageUrl
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                Accessible.role: Accessible.Graphic
                Accessible.name: "QR de " + card.entry.name
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceXs

            KavDisplayText {
                Layout.fillWidth: true
                text: card.entry.name
                size: 15
                weight: Font.Bold
                color: card.contentColor
                wrapMode: Text.Wrap
                Accessible.name: text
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
                spacing: KavMetrics.spaceS

                KavCardAction {
                    text: card.entry.toggleLabel
                    icon: card.entry.toggleIcon
                    color: card.contentColor
                    onClicked: card.toggleClicked()
                }
                Item {
                    Layout.fillWidth: true
                }
                KavIconButton {
                    icon: "delete_outline"
                    name: "Eliminar"
                    color: KavColors.error
                    onClicked: card.deleteClicked()
                }
            }
        }
    }
}
