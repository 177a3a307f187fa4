import QtQuick
import QtQuick.Layouts
import QtMultimedia
import MobileUi
import Kavelo
import Kavelo.Access

// The camera scanner: a dark page with the caller's title and the torch
// action, the live preview under a 240 × 240 accent frame and the hint. The
// first code read closes the page with its text. Without a camera the page
// says so.
Rectangle {
    id: page

    property string title
    readonly property QrScannerScreen logic: QrScannerScreen {
        title: page.title
    }

    color: "#0A0A0A"

    Rectangle {
        id: bar
        width: parent.width
        implicitHeight: 56
        color: "#0A0A0A"

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: KavMetrics.spaceXs
            anchors.rightMargin: KavMetrics.spaceXs
            spacing: KavMetrics.spaceXs

            KavIconButton {
                icon: "arrow_back"
                name: "Atrás"
                color: KavColors.white
                onClicked: Navigator.pop()
            }
            KavDisplayText {
                Layout.fillWidth: true
                text: page.title
                size: 18
                weight: Font.ExtraBold
                color: KavColors.white
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            KavIconButton {
                visible: page.logic.hasCamera
                icon: page.logic.torchIcon
                name: page.logic.torchName
                color: KavColors.white
                onClicked: page.logic.toggleTorch()
            }
        }
    }

    Item {
        id: viewport
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Loader {
            anchors.fill: parent
            active: page.logic.hasCamera
            sourceComponent: VideoOutput {
                fillMode: VideoOutput.PreserveAspectCrop
                Component.onCompleted: page.logic.start(videoSink)
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 240
            height: 240
            visible: page.logic.hasCamera
            color: "transparent"
            border.width: 3
            border.color: KavColors.accent
        }
        KavBodyText {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: KavMetrics.spaceXl
            visible: page.logic.hasCamera
            text: page.logic.hint
            color: KavColors.white
            size: 14
            weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 2 * KavMetrics.pagePadding
            visible: !page.logic.hasCamera
            spacing: KavMetrics.spaceM

            KavIcon {
                Layout.alignment: Qt.AlignHCenter
                name: "no_photography"
                size: 48
                color: KavColors.white
            }
            KavBodyText {
                Layout.fillWidth: true
                text: page.logic.noCameraText
                color: KavColors.white
                size: 14
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Accessible.name: text
            }
        }
    }
}
