import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console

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
        implicitHeight: code.implicitHeight + 2 * KavMetrics.spaceM
        color: KavTheme.palette.surfaceMuted
        border.width: 1
        border.color: KavTheme.palette.border

        Text {
            id: code
            x: KavMetrics.spaceM
            y: KavMetrics.spaceM
            width: parent.width - 2 * KavMetrics.spaceM
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
            text: section.body
            font.family: "monospace"
            font.pixelSize: 12
            color: KavTheme.palette.ink
            Accessible.name: section.heading
        }
    }
}
