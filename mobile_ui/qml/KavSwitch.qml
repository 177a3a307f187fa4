import QtQuick
import QtQuick.Layouts
import MobileUi

// A labelled on/off switch: an optional icon (accent when on, faint when
// off), the label with an optional subtitle, and a square track with its
// knob on the right (accent when on). Tapping anywhere on the row toggles;
// `toggled(checked)` reports the new state (the owner sets `checked`).
Item {
    id: root

    property string text
    property string subtitle
    property string icon // Material icon name; empty = none
    property bool checked: false

    signal toggled(bool checked)

    implicitHeight: Math.max(KavMetrics.touchTarget, labels.implicitHeight)
    implicitWidth: 240
    opacity: enabled ? 1 : 0.5

    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.description: subtitle
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.focusable: true
    Accessible.onPressAction: if (root.enabled) root.toggled(!root.checked)
    Accessible.onToggleAction: if (root.enabled) root.toggled(!root.checked)
    Keys.onSpacePressed: root.toggled(!root.checked)

    RowLayout {
        anchors.fill: parent
        spacing: KavMetrics.spaceM

        KavIcon {
            visible: root.icon !== ""
            name: root.icon
            size: 24
            color: root.checked ? KavColors.accent
                                : Qt.rgba(KavTheme.palette.ink.r, KavTheme.palette.ink.g, KavTheme.palette.ink.b, 0.4)
        }
        ColumnLayout {
            id: labels
            Layout.fillWidth: true
            spacing: 2

            KavBodyText {
                Layout.fillWidth: true
                text: root.text
                size: 14
                weight: Font.DemiBold
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
            KavBodyText {
                Layout.fillWidth: true
                visible: root.subtitle !== ""
                text: root.subtitle
                size: 12
                opacity: 0.6
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
        Rectangle {
            Layout.preferredWidth: 48
            Layout.preferredHeight: 26
            color: root.checked ? KavColors.accent : KavTheme.palette.surfaceMuted
            border.width: KavMetrics.borderWidth
            border.color: KavTheme.palette.border

            Rectangle {
                width: 18
                height: 18
                anchors.verticalCenter: parent.verticalCenter
                x: root.checked ? parent.width - width - 4 : 4
                color: root.checked ? KavColors.ink : KavTheme.palette.surface
                border.width: KavMetrics.borderWidth
                border.color: KavTheme.palette.border
                Behavior on x {
                    NumberAnimation {
                        duration: 120
                    }
                }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.toggled(!root.checked)
    }
}
