import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console

// One account status of the status sheet: label and description; the chosen
// one on the accent fill with a dark border.
Rectangle {
    id: option

    property string label
    property string description
    property bool chosen: false

    signal clicked

    implicitHeight: column.implicitHeight + 2 * 12
    color: option.chosen ? KavColors.accent : KavTheme.palette.surface
    border.width: KavMetrics.borderWidth
    border.color: option.chosen ? KavColors.ink : Qt.rgba(0.5, 0.5, 0.5, 0.3)

    Accessible.role: Accessible.RadioButton
    Accessible.name: option.label
    Accessible.checkable: true
    Accessible.checked: option.chosen
    Accessible.onPressAction: option.clicked()
    activeFocusOnTab: true
    Keys.onSpacePressed: option.clicked()
    Keys.onReturnPressed: option.clicked()
    Keys.onEnterPressed: option.clicked()

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: option.clicked()
    }
    ColumnLayout {
        id: column
        x: 14
        y: 12
        width: parent.width - 28
        spacing: 2

        KavBodyText {
            Layout.fillWidth: true
            text: option.label
            weight: Font.Bold
            color: option.chosen ? KavColors.ink : KavTheme.palette.ink
            Accessible.ignored: true
        }
        KavBodyText {
            Layout.fillWidth: true
            text: option.description
            size: 12
            color: option.chosen ? KavColors.ink : KavTheme.palette.ink
            opacity: 0.7
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }
    KavFocusMark {}
}
