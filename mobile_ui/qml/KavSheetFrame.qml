import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import MobileUi

// The frame of a bottom sheet's content: square, the theme's sheet
// background, a 2-px top border, a grab handle, the title with a close
// button, and the content (the child) under it. The sheet host (a Popup or
// Drawer) owns opening, closing and the result; closeRequested() asks it to
// close. A sheet presented with rounded top corners gets `topRadius`; its
// border then follows the corners.
Control {
    id: root

    property string title
    property bool closable: true
    property int topRadius: 0
    default property Item content

    signal closeRequested
    // Enter in a one-line field of the sheet, or on no control that takes
    // Enter itself: the sheet host submits the form (its class's submit()).
    signal submitRequested

    Keys.onReturnPressed: root.submitRequested()
    Keys.onEnterPressed: root.submitRequested()

    padding: 0
    topPadding: KavMetrics.borderWidth

    background: Item {
        // The bottom part of a rounded face (and its border) is cut away.
        clip: root.topRadius > 0

        Rectangle {
            width: parent.width
            height: parent.height + root.topRadius
            radius: root.topRadius
            color: KavTheme.theme.sheetBackground
            border.width: root.topRadius > 0 ? KavMetrics.borderWidth : 0
            border.color: KavTheme.palette.border
        }
        Rectangle {
            visible: root.topRadius === 0
            width: parent.width
            height: KavMetrics.borderWidth
            color: KavTheme.palette.border
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            implicitWidth: 40
            implicitHeight: 4
            color: Qt.rgba(KavTheme.palette.ink.r, KavTheme.palette.ink.g, KavTheme.palette.ink.b, 0.2)
            Accessible.ignored: true
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: KavMetrics.pagePadding
            Layout.rightMargin: KavMetrics.spaceS
            Layout.topMargin: KavMetrics.spaceS
            visible: root.title !== "" || root.closable
            spacing: KavMetrics.spaceS

            KavDisplayText {
                Layout.fillWidth: true
                text: root.title
                size: 20
                weight: Font.Black
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }
            KavIconButton {
                visible: root.closable
                icon: "close"
                name: "Cerrar"
                onClicked: root.closeRequested()
            }
        }
        Control {
            Layout.fillWidth: true
            Layout.fillHeight: true
            padding: KavMetrics.pagePadding
            topPadding: KavMetrics.spaceM
            contentItem: root.content
            background: null
        }
    }
}
