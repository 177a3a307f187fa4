import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Shell

// An icon-and-label action of the shells' drawer and "Más" sheet (theme,
// language, sign-out).
Rectangle {
    id: action

    property string icon
    property string text
    property string accessibleName: text
    property color tint: KavTheme.palette.ink
    property bool outlined: false

    signal clicked

    implicitWidth: row.implicitWidth + 2 * KavMetrics.spaceM
    implicitHeight: 44
    color: "transparent"
    border.width: action.outlined ? KavMetrics.borderWidth : 0
    border.color: action.tint
    opacity: area.pressed ? 0.6 : 1

    Accessible.role: Accessible.Button
    Accessible.name: action.accessibleName
    Accessible.onPressAction: action.clicked()
    activeFocusOnTab: true
    Keys.onSpacePressed: action.clicked()
    Keys.onReturnPressed: action.clicked()
    Keys.onEnterPressed: action.clicked()

    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: action.clicked()
    }
    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: KavMetrics.spaceS

        KavIcon {
            name: action.icon
            size: 20
            color: action.tint
        }
        KavBodyText {
            text: action.text
            size: 14
            weight: Font.Bold
            color: action.tint
            Accessible.ignored: true
        }
    }
    KavFocusMark {}
}
