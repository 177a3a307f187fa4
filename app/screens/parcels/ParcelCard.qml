import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Parcels
import Kavelo.Access

// One parcel: its photo (or a box), the carrier with the status badge, the
// unit, the description and the arrival; once handed over, when and to
// whom. `showWaited` adds the time it spent at the desk, `showCode` the
// pickup QR and code of a waiting parcel (the resident's), and
// `showHandOver` the desk's "Entregar paquete".
BrutalCard {
    id: card

    required property parcel entry
    property bool showUnit: true
    property bool showWaited: false
    property bool showCode: false
    property bool showHandOver: false

    signal handOverClicked

    ColumnLayout {
        spacing: KavMetrics.spaceS

        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceM

            Rectangle {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 56
                implicitHeight: 56
                color: KavTheme.palette.surfaceMuted
                border.width: KavMetrics.borderWidth
                border.color: KavTheme.palette.border

                KavIcon {
                    anchors.centerIn: parent
                    visible: !card.entry.hasPhoto
                    name: "inventory_2"
                    size: 28
                    color: KavTheme.palette.ink
                }
                Image {
                    anchors.fill: parent
                    anchors.margins: KavMetrics.borderWidth
                    visible: card.entry.hasPhoto
                    source: card.entry.photoUrl
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    Accessible.role: Accessible.Graphic
                    Accessible.name: "Foto del paquete"
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: KavMetrics.spaceXs

                KavDisplayText {
                    Layout.fillWidth: true
                    text: card.entry.carrier
                    size: 15
                    weight: Font.Bold
                    color: card.contentColor
                    wrapMode: Text.Wrap
                    Accessible.name: text
                }
                KavBodyText {
                    Layout.fillWidth: true
                    visible: card.showUnit
                    text: card.entry.unitLine
                    size: 13
                    weight: Font.Bold
                    color: card.contentColor
                    Accessible.name: text
                }
                KavBodyText {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: card.entry.descriptionText
                    size: 13
                    color: card.contentColor
                    wrapMode: Text.Wrap
                    Accessible.name: text
                }
                KavBodyText {
                    Layout.fillWidth: true
                    text: card.entry.arrivedText
                    size: 12
                    color: card.contentColor
                    opacity: 0.7
                    Accessible.name: text
                }
            }
            StatusBadge {
                Layout.alignment: Qt.AlignTop
                text: card.entry.statusLabel
                variant: card.entry.statusVariant
            }
        }
        KavBodyText {
            Layout.fillWidth: true
            visible: text !== ""
            text: card.entry.deliveredText
            size: 12
            color: card.contentColor
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        KavBodyText {
            Layout.fillWidth: true
            visible: card.showWaited
            text: "Tiempo en recepción: " + card.entry.waitedText
            size: 12
            weight: Font.Bold
            color: card.contentColor
            Accessible.name: text
        }
        ColumnLayout {
            Layout.fillWidth: true
            visible: card.showCode && card.entry.hasCode
            spacing: KavMetrics.spaceS

            QrImageCard {
                Layout.alignment: Qt.AlignHCenter
                side: 180
                source: card.entry.qrDataUrl
            }
            KavDisplayText {
                Layout.alignment: Qt.AlignHCenter
                text: card.entry.pickupCode
                size: 30
                weight: Font.Black
                color: card.contentColor
                Accessible.role: Accessible.StaticText
                Accessible.name: card.entry.spokenCode
            }
            KavBodyText {
                Layout.fillWidth: true
                text: "Muestra el QR o dicta el código en recepción para retirarlo"
                size: 12
                color: card.contentColor
                opacity: 0.7
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Accessible.name: text
            }
        }
        BrutalButton {
            visible: card.showHandOver
            expand: true
            text: "Entregar paquete"
            icon: "outbox"
            variant: BrutalButtonVariant.Secondary
            onClicked: card.handOverClicked()
        }
    }
}
