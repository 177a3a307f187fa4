import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import MobileUi

// The last error of a screen or form: a red box with a warning sign, the
// message and, when `retryable`, a "REINTENTAR" button that emits retry().
Pane {
    id: root

    property string message
    property bool retryable: false

    signal retry

    padding: 14 + KavMetrics.borderWidth
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message

    background: KavBox {
        fill: KavColors.errorFill
        borderColor: KavColors.error
        shadowColor: KavColors.error
    }

    contentItem: RowLayout {
        spacing: 10

        Text {
            Layout.alignment: Qt.AlignTop
            text: "⚠"
            font.pixelSize: 18
            color: KavColors.error
            Accessible.ignored: true
        }
        KavBodyText {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: root.message
            size: 13
            weight: Font.Bold
            color: KavColors.error
            wrapMode: Text.Wrap
        }
        KavTextButton {
            Layout.alignment: Qt.AlignVCenter
            visible: root.retryable
            text: "REINTENTAR"
            size: 11
            weight: Font.ExtraBold
            letterSpacing: 0.6
            color: KavColors.error
            horizontalPadding: 4
            onClicked: root.retry()
        }
    }
}
