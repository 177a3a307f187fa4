import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Communications

// One post of the administrator's list: the cover image when it loads, the
// status badge, the title, two lines of content, and the publication switch
// and delete actions.
BrutalCard {
    id: card

    required property post entry

    signal publishClicked
    signal deleteClicked

    ColumnLayout {
        spacing: KavMetrics.spaceS

        Image {
            id: cover
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? 120 : 0
            visible: card.entry.hasImage && status === Image.Ready
            source: card.entry.imageUrl
            fillMode: Image.PreserveAspectCrop
            clip: true
            asynchronous: true
        }
        StatusBadge {
            text: card.entry.statusLabel
            variant: card.entry.statusVariant
        }
        KavDisplayText {
            Layout.fillWidth: true
            text: card.entry.title
            size: 16
            weight: Font.Bold
            color: card.contentColor
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        KavBodyText {
            Layout.fillWidth: true
            text: card.entry.content
            size: 13
            color: card.contentColor
            opacity: 0.75
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Accessible.name: text
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceS

            KavCardAction {
                text: card.entry.publishActionLabel
                icon: card.entry.publishActionIcon
                color: card.contentColor
                onClicked: card.publishClicked()
            }
            Item {
                Layout.fillWidth: true
            }
            KavCardAction {
                text: "Eliminar"
                icon: "delete_outline"
                color: KavColors.error
                onClicked: card.deleteClicked()
            }
        }
    }
}
