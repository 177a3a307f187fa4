import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Access

// One vehicle: the type's icon, the plate in upper case, a line of details
// and the QR button. The resident's card (`register` false) shows the type
// label with the details and a red delete button; the building's register
// shows the brand, model and colour and the owner and unit line.
BrutalCard {
    id: card

    required property vehicle entry
    property bool register: false

    signal qrClicked
    signal deleteClicked

    RowLayout {
        spacing: KavMetrics.spaceM

        KavIcon {
            Layout.alignment: Qt.AlignTop
            name: card.entry.typeIcon
            size: 28
            color: card.contentColor
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceXs

            KavDisplayText {
                Layout.fillWidth: true
                text: card.entry.plateText
                size: 16
                weight: Font.Bold
                color: card.contentColor
                Accessible.name: text
            }
            KavBodyText {
                Layout.fillWidth: true
                text: card.register ? card.entry.describeLine : card.entry.residentLine
                visible: text !== ""
                size: 12
                color: card.contentColor
                opacity: 0.7
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            KavBodyText {
                Layout.fillWidth: true
                text: card.entry.ownerLine
                visible: card.register && text !== ""
                size: 12
                weight: Font.Bold
                color: card.contentColor
                wrapMode: Text.Wrap
                Accessible.name: text
            }
        }
        KavIconButton {
            Layout.alignment: Qt.AlignTop
            icon: "qr_code_2"
            name: "Ver QR de " + card.entry.plateText
            color: card.contentColor
            onClicked: card.qrClicked()
        }
        KavIconButton {
            Layout.alignment: Qt.AlignTop
            visible: !card.register
            icon: "delete"
            name: "Eliminar " + card.entry.plateText
            color: KavColors.error
            onClicked: card.deleteClicked()
        }
    }
}
