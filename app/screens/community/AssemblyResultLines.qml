import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// The lines a per-unit or weighted assembly (or one with a quorum) adds to
// its card: the voting form, the participation against the quorum and, once
// closed, whether the quorum was reached ("Sin quórum" in danger colours).
// All empty for a plain assembly, which then shows nothing here.
ColumnLayout {
    id: lines

    property string formText
    property string participationText
    property string verdictText
    property bool quorumMissed
    property color textColor: KavTheme.palette.ink

    visible: formText !== "" || participationText !== "" || verdictText !== ""
    spacing: KavMetrics.spaceXs

    RowLayout {
        Layout.fillWidth: true
        visible: lines.formText !== ""
        spacing: KavMetrics.spaceXs

        KavIcon {
            name: "pie_chart"
            size: 14
            color: lines.textColor
            opacity: 0.7
        }
        KavBodyText {
            Layout.fillWidth: true
            text: lines.formText
            size: 12
            weight: Font.DemiBold
            color: lines.textColor
            opacity: 0.7
            wrapMode: Text.Wrap
            Accessible.name: text
        }
    }
    RowLayout {
        Layout.fillWidth: true
        visible: lines.participationText !== "" || lines.verdictText !== ""
        spacing: KavMetrics.spaceS

        KavBodyText {
            Layout.fillWidth: true
            visible: lines.participationText !== ""
            text: lines.participationText
            size: 13
            weight: Font.Bold
            color: lines.textColor
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        StatusBadge {
            visible: lines.verdictText !== ""
            text: lines.verdictText
            variant: lines.quorumMissed ? StatusVariant.Danger : StatusVariant.Success
        }
    }
}
