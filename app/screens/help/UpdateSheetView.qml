import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Help

// "Nueva versión disponible": the version, its notes, "Actualizar ahora"
// and, unless the update is forced, "Más tarde".
KavSheetFrame {
    id: view

    property string version
    property int buildNumber
    property string iosUrl
    property string androidUrl
    property string releaseNotes
    property bool forceUpdate

    readonly property UpdateSheet logic: UpdateSheet {
        version: view.version
        buildNumber: view.buildNumber
        iosUrl: view.iosUrl
        androidUrl: view.androidUrl
        releaseNotes: view.releaseNotes
        forceUpdate: view.forceUpdate
    }

    closable: false
    implicitWidth: 390
    onCloseRequested: view.logic.later()

    ColumnLayout {
        spacing: KavMetrics.spaceM

        Item {
            Layout.preferredHeight: KavMetrics.spaceS
        }
        KavIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "system_update"
            size: 48
            color: KavColors.accent
        }
        KavDisplayText {
            Layout.fillWidth: true
            text: "Nueva versión disponible"
            size: 20
            weight: Font.Black
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        KavBodyText {
            Layout.fillWidth: true
            text: "v" + view.logic.version
            size: 13
            opacity: 0.5
            horizontalAlignment: Text.AlignHCenter
        }
        KavBodyText {
            Layout.fillWidth: true
            visible: view.logic.releaseNotes !== ""
            text: view.logic.releaseNotes
            size: 13
            opacity: 0.7
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        ColumnLayout {
            Layout.fillWidth: true
            visible: view.logic.working && view.logic.progress >= 0
            spacing: KavMetrics.spaceXs

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 8
                color: KavTheme.palette.surfaceMuted
                border.width: 1
                border.color: KavTheme.palette.border

                Rectangle {
                    width: parent.width * Math.max(0, Math.min(1, view.logic.progress))
                    height: parent.height
                    color: KavColors.accent
                }
            }
            KavBodyText {
                Layout.alignment: Qt.AlignHCenter
                text: Math.round(view.logic.progress * 100) + " %"
                size: 12
            }
        }
        KavErrorAlert {
            Layout.fillWidth: true
            visible: view.logic.hasError
            message: view.logic.error
        }
        BrutalButton {
            Layout.fillWidth: true
            expand: true
            text: view.logic.installLabel
            // The spinner until progress is reported, then the label.
            loading: view.logic.working && view.logic.progress < 0
            enabled: !view.logic.working
            onClicked: view.logic.install()
        }
        KavTextButton {
            Layout.alignment: Qt.AlignHCenter
            visible: !view.forceUpdate
            text: "Más tarde"
            onClicked: view.logic.later()
        }
        Item {
            Layout.preferredHeight: KavMetrics.spaceM
        }
    }
}
