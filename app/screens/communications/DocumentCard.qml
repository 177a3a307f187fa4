import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Communications

// One document of the resident's list: the type's emoji, the title, a
// bordered tag with the type and the last update, and a chevron. Tapping
// opens the document.
BrutalCard {
    id: card

    required property docSummary entry

    clickable: true
    Accessible.name: card.entry.title

    RowLayout {
        spacing: KavMetrics.spaceM

        Text {
            Layout.alignment: Qt.AlignVCenter
            text: card.entry.icon
            textFormat: Text.PlainText
            font.pixelSize: 24
            Accessible.ignored: true
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceXs

            KavBodyText {
                Layout.fillWidth: true
                text: card.entry.title
                size: 15
                weight: Font.Bold
                color: card.contentColor
                wrapMode: Text.Wrap
            }
            Flow {
                Layout.fillWidth: true
                spacing: KavMetrics.spaceS

                Rectangle {
                    implicitWidth: typeLabel.implicitWidth + 12
                    implicitHeight: typeLabel.implicitHeight + 4
                    color: "transparent"
                    border.width: 1
                    border.color: KavTheme.palette.border

                    KavBodyText {
                        id: typeLabel
                        anchors.centerIn: parent
                        text: card.entry.typeLabel
                        size: 11
                        weight: Font.DemiBold
                        color: card.contentColor
                    }
                }
                KavBodyText {
                    height: typeLabel.implicitHeight + 4
                    verticalAlignment: Text.AlignVCenter
                    text: card.entry.updatedText
                    size: 11
                    color: card.contentColor
                    opacity: 0.7
                }
            }
        }
        KavIcon {
            Layout.alignment: Qt.AlignVCenter
            name: "chevron_right"
            color: card.contentColor
        }
    }
}
