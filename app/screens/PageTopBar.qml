import QtQuick
import QtQuick.Layouts
import MobileUi

// The top bar of a pushed or forced page: the back arrow (when the page can
// be left) and the title, over a 2-px rule. A shell puts its menu button in
// the arrow's place (leadingIcon "menu"); the tap still emits back(). A page
// may put one action at the right (actionIcon + actionName; the tap emits
// action()).
Rectangle {
    id: root

    property string title
    property bool canGoBack: true
    property string leadingIcon: "arrow_back"
    property string leadingName: "Atrás"
    property string actionIcon
    property string actionName

    signal back
    signal action

    implicitHeight: 56
    color: KavTheme.theme.appBarBackground

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: root.canGoBack ? KavMetrics.spaceXs : KavMetrics.pagePadding
        anchors.rightMargin: root.actionIcon !== "" ? KavMetrics.spaceXs : KavMetrics.pagePadding
        spacing: KavMetrics.spaceXs

        KavIconButton {
            visible: root.canGoBack
            icon: root.leadingIcon
            name: root.leadingName
            color: KavTheme.theme.appBarForeground
            onClicked: root.back()
        }
        KavDisplayText {
            Layout.fillWidth: true
            text: root.title
            size: 18
            weight: Font.ExtraBold
            color: KavTheme.theme.appBarForeground
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        KavIconButton {
            visible: root.actionIcon !== ""
            icon: root.actionIcon
            name: root.actionName
            color: KavTheme.theme.appBarForeground
            onClicked: root.action()
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: KavMetrics.borderWidth
        color: KavTheme.palette.border
    }
}
