import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// One unit of the delinquency report: unit and floor with the resident, the
// bracket (with collections) and days-late tags, the overdue fees and what
// is owed, with the surcharge under it.
BrutalCard {
    id: card

    required property delinquent entry
    property bool showBracket: true

    ColumnLayout {
        spacing: KavMetrics.spaceS

        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceS

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 2

                KavDisplayText {
                    Layout.fillWidth: true
                    text: card.entry.title
                    size: 15
                    weight: Font.Bold
                    color: card.contentColor
                    wrapMode: Text.Wrap
                    Accessible.name: text
                }
                KavBodyText {
                    Layout.fillWidth: true
                    visible: card.entry.hasResidentName
                    text: card.entry.residentName
                    size: 13
                    color: card.contentColor
                    opacity: 0.7
                    wrapMode: Text.Wrap
                    Accessible.name: text
                }
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop | Qt.AlignRight
                spacing: KavMetrics.spaceXs

                Rectangle {
                    Layout.alignment: Qt.AlignRight
                    visible: card.showBracket
                    implicitWidth: bracket.implicitWidth + 12
                    implicitHeight: bracket.implicitHeight + 6
                    color: "#EEEEEE"

                    KavBodyText {
                        id: bracket
                        anchors.centerIn: parent
                        text: card.entry.bracketLabel
                        size: 11
                        weight: Font.Bold
                        color: KavColors.ink
                        Accessible.name: text
                    }
                }
                Rectangle {
                    Layout.alignment: Qt.AlignRight
                    implicitWidth: days.implicitWidth + 12
                    implicitHeight: days.implicitHeight + 6
                    color: KavColors.error

                    KavBodyText {
                        id: days
                        anchors.centerIn: parent
                        text: card.entry.daysText
                        size: 11
                        weight: Font.Bold
                        color: KavColors.white
                        Accessible.name: text
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceS

            KavBodyText {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBottom
                text: card.entry.feeCountText
                size: 13
                color: card.contentColor
                opacity: 0.8
                Accessible.name: text
            }
            ColumnLayout {
                spacing: 0

                KavDisplayText {
                    Layout.alignment: Qt.AlignRight
                    text: card.entry.owedText
                    size: 20
                    weight: Font.Black
                    color: KavColors.error
                    Accessible.name: text
                }
                KavBodyText {
                    Layout.alignment: Qt.AlignRight
                    visible: card.entry.hasSurcharge
                    text: card.entry.surchargeText
                    size: 12
                    color: KavColors.error
                    Accessible.name: text
                }
            }
        }
    }
}
