import QtQuick
import MobileUi

// The keyboard focus mark of a tappable item that is not a kit button (a
// card, a tab, a navigation row): a 2-px accent outline over the item while
// it has the keyboard focus. Put it as the item's last child.
Rectangle {
    anchors.fill: parent
    visible: parent && parent.activeFocus
    color: "transparent"
    border.width: KavMetrics.borderWidth
    border.color: KavColors.accent
    Accessible.ignored: true
}
