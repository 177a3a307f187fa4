import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// One option of an assembly card: the label (with a check in the success
// colour for the resident's choice), then the share and its 8-point bar when
// results show, the "Votar por esta opción" box while he can vote, or an
// empty bar otherwise.
ColumnLayout {
    id: row

    required property voteOption option
    property color textColor: KavTheme.palette.ink

    signal voteClicked

    spacing: KavMetrics.spaceXs

    RowLayout {
        Layout.fillWidth: true
        spacing: KavMetrics.spaceXs

        KavIcon {
            visible: row.option.chosen
            name: "check_circle"
            size: 16
            color: KavColors.success
        }
        KavBodyText {
            Layout.fillWidth: true
            text: row.option.label
            size: 14
            weight: Font.DemiBold
            color: row.option.chosen ? KavColors.success : row.textColor
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        KavBodyText {
            visible: row.option.showResults
            text: row.option.shareText
            size: 13
            weight: Font.Bold
            color: row.option.chosen ? KavColors.success : row.textColor
            Accessible.name: row.option.label + ": " + text
        }
    }
    // The bar: filled to the share when results show, empty otherwise.
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 8
        visible: !row.option.canVote
        color: "transparent"
        border.width: 1
        border.color: KavTheme.palette.border

        Rectangle {
            width: parent.width * (row.option.showResults ? row.option.share : 0)
            height: parent.height
            color: row.option.chosen ? KavColors.success : KavColors.accent
        }
    }
    Rectangle {
        id: voteBox
        Layout.fillWidth: true
        Layout.preferredHeight: 36
        visible: row.option.canVote
        color: KavTheme.palette.surfaceMuted
        border.width: KavMetrics.borderWidth
        border.color: KavTheme.palette.border
        Accessible.role: Accessible.Button
        Accessible.name: "Votar por " + row.option.label
        Accessible.onPressAction: if (!row.option.sending) row.voteClicked()
        activeFocusOnTab: true
        Keys.onSpacePressed: if (!row.option.sending) row.voteClicked()
        Keys.onReturnPressed: if (!row.option.sending) row.voteClicked()
        Keys.onEnterPressed: if (!row.option.sending) row.voteClicked()

        KavBodyText {
            anchors.centerIn: parent
            visible: !row.option.sending
            text: "Votar por esta opción"
            size: 13
            weight: Font.Bold
            Accessible.ignored: true
        }
        KavSpinner {
            anchors.centerIn: parent
            visible: row.option.sending
            width: 18
            height: 18
            strokeWidth: 2
            color: KavTheme.palette.ink
        }
        TapHandler {
            enabled: !row.option.sending
            onTapped: row.voteClicked()
        }
        KavFocusMark {}
    }
}
