import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// One assembly as the resident sees it: title and chip, the description, the
// close time and the votes, one OptionRow per option, then the vote error,
// the "Voto registrado correctamente" box once voted (or who of his unit
// cast its vote), or the "Asamblea finalizada" line once it is not open. A
// per-unit or weighted assembly also shows its voting form, participation
// and quorum.
BrutalCard {
    id: card

    required property residentAssembly entry

    signal voteClicked(string optionId)

    readonly property kavStatusColors dangerColors: KavVariantColors.status(StatusVariant.Danger, KavTheme.palette)

    ColumnLayout {
        spacing: KavMetrics.spaceS

        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceS

            KavDisplayText {
                Layout.fillWidth: true
                text: card.entry.title
                size: 16
                weight: Font.Bold
                color: card.contentColor
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            AssemblyStatusChip {
                Layout.alignment: Qt.AlignTop
                text: card.entry.chipLabel
                tone: card.entry.chipTone
            }
        }
        KavBodyText {
            Layout.fillWidth: true
            visible: card.entry.hasDescription
            text: card.entry.description
            size: 13
            color: card.contentColor
            opacity: 0.75
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceXs

            KavIcon {
                name: "schedule"
                size: 14
                color: card.contentColor
                opacity: 0.7
            }
            KavBodyText {
                text: card.entry.closesText
                size: 12
                weight: Font.DemiBold
                color: card.contentColor
                opacity: 0.7
                Accessible.name: text
            }
            Item {
                Layout.preferredWidth: KavMetrics.spaceS
            }
            KavIcon {
                name: "how_to_vote"
                size: 14
                color: card.contentColor
                opacity: 0.7
            }
            KavBodyText {
                Layout.fillWidth: true
                text: card.entry.votesText
                size: 12
                weight: Font.DemiBold
                color: card.contentColor
                opacity: 0.7
                Accessible.name: text
            }
        }
        AssemblyResultLines {
            Layout.fillWidth: true
            formText: card.entry.formText
            participationText: card.entry.participationText
            verdictText: card.entry.verdictText
            quorumMissed: card.entry.quorumMissed
            textColor: card.contentColor
        }
        Repeater {
            model: card.entry.options
            delegate: OptionRow {
                required property voteOption modelData
                Layout.fillWidth: true
                Layout.topMargin: KavMetrics.spaceXs
                option: modelData
                textColor: card.contentColor
                onVoteClicked: card.voteClicked(modelData.id)
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: KavMetrics.spaceXs
            visible: card.entry.hasError
            implicitHeight: errorText.implicitHeight + 2 * KavMetrics.spaceS
            color: card.dangerColors.fill
            border.width: 1
            border.color: card.dangerColors.ink

            KavBodyText {
                id: errorText
                anchors.fill: parent
                anchors.margins: KavMetrics.spaceS
                text: card.entry.error
                size: 13
                weight: Font.DemiBold
                color: card.dangerColors.ink
                wrapMode: Text.Wrap
                Accessible.name: text
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: KavMetrics.spaceXs
            visible: card.entry.voted
            implicitHeight: votedRow.implicitHeight + 2 * KavMetrics.spaceS
            color: KavColors.successFill
            border.width: 1
            border.color: KavColors.success

            RowLayout {
                id: votedRow
                anchors.fill: parent
                anchors.margins: KavMetrics.spaceS
                spacing: KavMetrics.spaceXs

                KavIcon {
                    name: "check_circle"
                    size: 16
                    color: KavColors.success
                }
                KavBodyText {
                    Layout.fillWidth: true
                    text: "Voto registrado correctamente"
                    size: 13
                    weight: Font.Bold
                    color: KavColors.success
                    Accessible.name: text
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: KavMetrics.spaceXs
            visible: card.entry.unitVoteText !== ""
            implicitHeight: unitRow.implicitHeight + 2 * KavMetrics.spaceS
            color: KavTheme.palette.surfaceMuted
            border.width: 1
            border.color: KavTheme.palette.border

            RowLayout {
                id: unitRow
                anchors.fill: parent
                anchors.margins: KavMetrics.spaceS
                spacing: KavMetrics.spaceXs

                KavIcon {
                    name: "how_to_vote"
                    size: 16
                    color: KavTheme.palette.ink
                }
                KavBodyText {
                    Layout.fillWidth: true
                    text: card.entry.unitVoteText
                    size: 13
                    weight: Font.Bold
                    color: KavTheme.palette.ink
                    wrapMode: Text.Wrap
                    Accessible.name: text
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: KavMetrics.spaceXs
            visible: card.entry.finished
            spacing: KavMetrics.spaceXs

            KavIcon {
                name: "lock"
                size: 14
                color: card.contentColor
                opacity: 0.6
            }
            KavBodyText {
                Layout.fillWidth: true
                text: card.entry.finishedText
                size: 12
                weight: Font.DemiBold
                color: card.contentColor
                opacity: 0.6
                Accessible.name: text
            }
        }
    }
}
