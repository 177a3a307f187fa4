import QtQuick
import QtQuick.Layouts
import MobileUi

// The last error of a screen or form: a red box with a warning sign, the
// message and, when `retryable`, a "REINTENTAR" button that emits retry().
// Its content is built the first time it shows.
Item {
    id: root

    property string message
    property bool retryable: false
    // Between the box's outer edge and the content.
    readonly property real padding: 14 + KavMetrics.borderWidth

    signal retry

    implicitWidth: content.implicitWidth + 2 * padding
    implicitHeight: content.implicitHeight + 2 * padding
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message

    KavBox {
        anchors.fill: parent
        fill: KavColors.errorFill
        borderColor: KavColors.error
        shadowColor: KavColors.error
    }

    Loader {
        id: content
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        height: root.height - 2 * root.padding
        active: root.visible || status === Loader.Ready
        sourceComponent: RowLayout {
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
}
