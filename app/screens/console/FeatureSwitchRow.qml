import QtQuick
import QtQuick.Layouts
import MobileUi

// A module's label with its on/off switch.
Item {
    id: row

    property string label
    property bool on: true

    signal toggled

    implicitHeight: Math.max(44, text.implicitHeight + 12)

    Accessible.role: Accessible.CheckBox
    Accessible.name: row.label
    Accessible.checkable: true
    Accessible.checked: row.on
    Accessible.onPressAction: row.toggled()
    Accessible.onToggleAction: row.toggled()

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: row.toggled()
    }
    RowLayout {
        anchors.fill: parent
        spacing: KavMetrics.spaceM

        KavBodyText {
            id: text
            Layout.fillWidth: true
            text: row.label
            size: 14
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
        Rectangle {
            implicitWidth: 48
            implicitHeight: 26
            color: row.on ? KavColors.success : KavTheme.palette.surfaceMuted
            border.width: KavMetrics.borderWidth
            border.color: KavTheme.palette.border

            Rectangle {
                width: 18
                height: 18
                y: 4
                x: row.on ? parent.width - width - 4 : 4
                color: row.on ? KavColors.white : KavTheme.palette.ink
            }
        }
    }
}
