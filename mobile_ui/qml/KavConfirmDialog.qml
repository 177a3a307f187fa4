import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import MobileUi

// A small modal question before a destructive action: the title, the
// message, and the buttons `cancelText` and `confirmText` (danger). The
// confirm button closes it with accepted(); the cancel button, Escape or a
// tap outside close it with rejected(). Open it with open() or by setting
// `visible`.
T.Popup {
    id: root

    property string title
    property string message
    property string confirmText: "Eliminar"
    property string cancelText: "Cancelar"

    signal accepted
    signal rejected

    property bool confirmed: false

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 2 * KavMetrics.spaceXl : 340, 360)
    modal: true
    focus: true
    padding: KavMetrics.spaceXl
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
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
        KavBodyText {
            Layout.fillWidth: true
            text: root.message
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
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
                variant: BrutalButtonVariant.Danger
                onClicked: {
                    root.confirmed = true
                    root.close()
                }
            }
        }
    }

    onAboutToShow: confirmed = false
    onClosed: {
        if (confirmed)
            accepted()
        else
            rejected()
    }
}
