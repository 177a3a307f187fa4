import QtQuick
import QtQuick.Controls.Basic

// The vertical scroll bar of a sign-in page's Flickable. The page loads it
// only once its column overflows: until then the bar would not show, and
// the page starts without the Controls module.
ScrollBar {
    id: bar

    required property Flickable flickable

    Component.onCompleted: flickable.ScrollBar.vertical = bar
}
