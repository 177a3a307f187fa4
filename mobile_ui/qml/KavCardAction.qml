import QtQuick
import QtQuick.Layouts
import MobileUi

// A text button with an icon before its label, for the actions at the foot
// of a card ("Publicar", "Eliminar", "Ver evidencia").
Item {
    id: root

    property string text
    property string icon
    property color color: KavTheme.palette.ink

    signal clicked

    implicitWidth: row.implicitWidth + 2 * KavMetrics.spaceS
    implicitHeight: Math.max(row.implicitHeight + 2 * KavMetrics.spaceS, 36)
    opacity: area.pressed ? 0.6 : 1

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: true
    Accessible.onPressAction: root.clicked()
    Keys.onSpacePressed: root.clicked()
    Keys.onReturnPressed: root.clicked()

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: KavMetrics.spaceXs

        KavIcon {
            name: root.icon
            size: 18
            color: root.color
        }
        KavBodyText {
            text: root.text
            size: 13
            weight: Font.Bold
            color: root.color
            Accessible.ignored: true
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
