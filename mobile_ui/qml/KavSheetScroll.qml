import QtQuick
import MobileUi

// The scrolling body of a form sheet: the form at full width, scrollable
// when the sheet is shorter than the form, with room for the on-screen
// keyboard at its bottom so that the last fields can be scrolled above it.
Flickable {
    id: root

    property Item form
    readonly property real keyboardHeight: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0

    implicitWidth: form ? form.implicitWidth : 0
    implicitHeight: form ? form.implicitHeight + keyboardHeight : 0
    contentWidth: width
    contentHeight: implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    onFormChanged: {
        if (form) {
            form.parent = root.contentItem
            form.width = Qt.binding(() => root.width)
        }
    }
}
