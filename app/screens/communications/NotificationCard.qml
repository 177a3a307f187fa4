import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Communications

// One notification: unread ones carry a yellow dot, a pale yellow fill and a
// heavier title; read ones sit on the surface colour. Title, message and
// time.
BrutalCard {
    id: card

    required property notification entry
    readonly property color unreadFill: Qt.rgba(KavColors.accent.r, KavColors.accent.g, KavColors.accent.b, 0.15)

    fill: card.entry.isRead ? KavTheme.palette.surface : unreadFill

    RowLayout {
        spacing: KavMetrics.spaceS

        Rectangle {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 6
            visible: !card.entry.isRead
            implicitWidth: 8
            implicitHeight: 8
            radius: 4
            color: KavColors.accent
            border.width: 1
            border.color: KavColors.ink
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceXs

            KavDisplayText {
                Layout.fillWidth: true
                text: card.entry.title
                size: 15
                weight: card.entry.isRead ? Font.Medium : Font.Black
                color: card.contentColor
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            KavBodyText {
                Layout.fillWidth: true
                text: card.entry.message
                size: 13
                color: card.contentColor
                opacity: 0.8
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            KavBodyText {
                text: card.entry.timeText
                size: 11
                color: card.contentColor
                opacity: 0.6
                Accessible.name: text
            }
        }
    }
}
