import QtQuick
import QtQuick.Layouts
import MobileUi

// Title over subtitle on the left; an optional control (`trailing`) at the
// right, aligned to the top.
RowLayout {
    id: root

    property string title
    property string subtitle
    property alias trailing: trailingSlot.data

    spacing: 12

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 4

        KavDisplayText {
            Layout.fillWidth: true
            text: root.title
            size: 24
            weight: Font.Black
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
        }
        KavBodyText {
            Layout.fillWidth: true
            visible: root.subtitle !== ""
            text: root.subtitle
            size: 13
            opacity: 0.6
            wrapMode: Text.Wrap
        }
    }
    Item {
        id: trailingSlot
        Layout.alignment: Qt.AlignTop
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
        visible: children.length > 0
    }
}
