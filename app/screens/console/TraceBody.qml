import QtQuick
import QtQuick.Layouts
import MobileUi

// A heading and a JSON body in a monospaced block.
ColumnLayout {
    id: section

    property string heading
    property string body

    spacing: KavMetrics.spaceXs

    KavEyebrowText {
        text: section.heading
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: code.contentHeight + 2 * KavMetrics.spaceM
        color: KavTheme.palette.surfaceMuted
        border.width: 1
        border.color: KavTheme.palette.border

        TextEdit {
            id: code
            x: KavMetrics.spaceM
            y: KavMetrics.spaceM
            width: parent.width - 2 * KavMetrics.spaceM
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            text: section.body
            font.family: "monospace"
            font.pixelSize: 12
            color: KavTheme.palette.ink
            Accessible.name: section.heading
        }
    }
}
