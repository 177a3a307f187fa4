import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// One assembly of the administrator's list: title and status chip, the
// description, the votes and close day, every option with its results, and
// the status button ("Activar" or "Cerrar"), disabled while its change runs.
// A per-unit or weighted assembly also shows its voting form, participation
// and quorum; a closed one offers its minutes ("Acta de votación") to share
// or print.
BrutalCard {
    id: card

    required property adminAssembly entry

    signal actionClicked
    signal shareMinutesClicked
    signal printMinutesClicked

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
        KavBodyText {
            Layout.fillWidth: true
            text: card.entry.summary
            size: 12
            weight: Font.DemiBold
            color: card.contentColor
            opacity: 0.7
            Accessible.name: text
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
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: KavMetrics.spaceS
            visible: card.entry.hasMinutes
            spacing: KavMetrics.spaceS

            BrutalButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                expand: true
                text: "Compartir acta"
                icon: "share"
                variant: BrutalButtonVariant.Secondary
                onClicked: card.shareMinutesClicked()
            }
            BrutalButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                expand: true
                text: "Imprimir acta"
                icon: "print"
                variant: BrutalButtonVariant.Secondary
                onClicked: card.printMinutesClicked()
            }
        }
        BrutalButton {
            Layout.topMargin: KavMetrics.spaceS
            visible: card.entry.hasAction
            expand: true
            text: card.entry.actionLabel
            icon: card.entry.actionIcon
            loading: card.entry.busy
            enabled: !card.entry.busy
            onClicked: card.actionClicked()
        }
    }
}
