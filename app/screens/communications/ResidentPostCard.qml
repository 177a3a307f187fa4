import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Communications

// One published post for the resident: the cover image when it loads, the
// date, the title and the whole content.
BrutalCard {
    id: card

    required property residentPost entry

    ColumnLayout {
        spacing: KavMetrics.spaceS

        Image {
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? 140 : 0
            visible: card.entry.hasImage && status === Image.Ready
            source: card.entry.imageUrl
            fillMode: Image.PreserveAspectCrop
            clip: true
            asynchronous: true
        }
        KavBodyText {
            text: card.entry.dateText
            size: 12
            color: card.contentColor
            opacity: 0.6
            Accessible.name: text
        }
        KavDisplayText {
            Layout.fillWidth: true
            text: card.entry.title
            size: 18
            weight: Font.ExtraBold
            color: card.contentColor
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        KavBodyText {
            Layout.fillWidth: true
            text: card.entry.content
            size: 14
            color: card.contentColor
            wrapMode: Text.Wrap
            lineHeight: 1.4
            Accessible.name: text
        }
    }
}
