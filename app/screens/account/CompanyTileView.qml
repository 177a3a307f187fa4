import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo

// One company of the company choice. Everything it decides comes ready in
// `tile`: grey and inert when inactive, a spinner while its company is being
// selected, faded while another one is.
KavBox {
    id: root

    property companyTile tile
    property string inactiveText

    signal tapped

    implicitHeight: row.implicitHeight + 2 * KavMetrics.cardPadding
    fill: root.tile.active ? KavTheme.palette.surface : KavTheme.palette.surfaceMuted
    shadowOffset: root.tile.showShadow ? KavMetrics.shadowOffset : 0
    shift: area.pressed ? KavMetrics.shadowOffset / 2 : 0
    opacity: root.tile.faded ? 0.5 : 1

    Behavior on opacity {
        NumberAnimation { duration: 150 }
    }

    Accessible.role: Accessible.Button
    Accessible.name: root.tile.name
    Accessible.description: root.tile.active ? root.tile.webAddress : root.inactiveText
    Accessible.onPressAction: if (root.tile.tappable) root.tapped()
    activeFocusOnTab: true
    Keys.onSpacePressed: if (root.tile.tappable) root.tapped()
    Keys.onReturnPressed: if (root.tile.tappable) root.tapped()
    Keys.onEnterPressed: if (root.tile.tappable) root.tapped()

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: KavMetrics.cardPadding
        spacing: KavMetrics.spaceM

        Rectangle {
            implicitWidth: 36
            implicitHeight: 36
            color: root.tile.hasLogo ? KavTheme.palette.surfaceMuted : KavColors.accent
            border.width: root.tile.hasLogo ? 0 : KavMetrics.borderWidth
            border.color: KavColors.ink

            KavIcon {
                anchors.centerIn: parent
                visible: !root.tile.hasLogo
                name: "apartment"
                size: 20
                color: KavColors.ink
            }
            Image {
                anchors.fill: parent
                visible: root.tile.hasLogo && status === Image.Ready
                source: root.tile.logoUrl
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            KavBodyText {
                Layout.fillWidth: true
                text: root.tile.name
                size: 15
                weight: Font.Bold
                elide: Text.ElideRight
            }
            KavBodyText {
                Layout.fillWidth: true
                text: root.tile.webAddress
                size: 12
                opacity: 0.6
                elide: Text.ElideRight
            }
            KavBodyText {
                Layout.fillWidth: true
                visible: !root.tile.active
                text: root.inactiveText
                size: 12
                weight: Font.Bold
                color: KavColors.error
            }
        }
        KavIcon {
            visible: root.tile.showChevron
            name: "chevron_right"
            size: 24
            color: KavTheme.palette.ink
        }
        KavSpinner {
            visible: root.tile.selecting
            implicitWidth: 20
            implicitHeight: 20
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.tile.tappable
        onClicked: root.tapped()
    }
    KavFocusMark {
        visible: root.activeFocus
    }
}
