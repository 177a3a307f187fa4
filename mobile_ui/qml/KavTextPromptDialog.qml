import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import MobileUi

// A small modal dialog asking for one line of text: the title, one labelled
// field (focused when it opens, emptied each time), and the buttons
// `cancelText` and `confirmText`. The confirm button closes it with
// accepted(text); the cancel button, Escape or a tap outside close it with
// rejected(). Open it with open() or by setting `visible`.
T.Popup {
    id: root

    property string title
    property string label
    property string placeholderText
    property string confirmText: "Aceptar"
    property string cancelText: "Cancelar"

    signal accepted(string text)
    signal rejected

    property bool confirmed: false

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 2 * KavMetrics.spaceXl : 340, 360)
    modal: true
    focus: true
    padding: KavMetrics.spaceXl
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    // The template popup has no size of its own: take the content's.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.5)
    }

    background: KavBox {
        fill: KavTheme.theme.dialogBackground
        borderColor: KavTheme.palette.border
        shadowColor: KavTheme.palette.shadow
    }

    contentItem: ColumnLayout {
        spacing: KavMetrics.spaceL

        KavDisplayText {
            Layout.fillWidth: true
            text: root.title
            size: 20
            weight: Font.Black
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        KavFormField {
            Layout.fillWidth: true
            label: root.label

            KavTextField {
                id: field
                placeholderText: root.placeholderText
                enterKeyType: Qt.EnterKeyDone
                onSubmitted: root.confirm()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceS

            Item {
                Layout.fillWidth: true
            }
            KavTextButton {
                text: root.cancelText
                onClicked: root.close()
            }
            BrutalButton {
                text: root.confirmText
                onClicked: root.confirm()
            }
        }
    }

    function confirm() {
        confirmed = true
        close()
    }

    onAboutToShow: {
        confirmed = false
        field.text = ""
    }
    onOpened: field.focusEditor()
    onClosed: {
        if (confirmed)
            accepted(field.text)
        else
            rejected()
    }
}
