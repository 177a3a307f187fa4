import QtQuick
import MobileUi

// The text cursor of the kit's inputs: 2 px wide in ink, blinking while its
// editor has focus and nothing is selected.
Rectangle {
    id: caret

    // A TextInput or TextEdit (the delegate's parent).
    readonly property var editor: parent

    width: 2
    color: KavTheme.palette.ink
    visible: editor !== null && editor.activeFocus && !editor.readOnly
             && editor.selectionStart === editor.selectionEnd

    SequentialAnimation on opacity {
        loops: Animation.Infinite
        running: caret.visible
        PropertyAction { value: 1 }
        PauseAnimation { duration: 530 }
        PropertyAction { value: 0 }
        PauseAnimation { duration: 530 }
    }
}
