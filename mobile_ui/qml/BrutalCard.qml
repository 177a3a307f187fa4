import QtQuick
import MobileUi

// A surface with a 2-px border and a hard shadow around one child. Fill:
// accent when highlighted, else `fill` when set, else the palette surface.
// With `clickable` set it reacts to taps with a ripple and emits clicked(),
// and takes the keyboard focus (Tab) where Space or Enter click it;
// screens then set Accessible.name to the card's title. Text inside should
// take `contentColor`, which stays ink on the accent fill in dark mode too.
// Not built on Quick Controls: cards are on every page, and a control would
// load the style for pages that use no other control.
KavPadded {
    id: root

    property color fill // unset = palette surface
    property bool highlighted: false
    property bool clickable: false
    readonly property color contentColor: highlighted ? KavColors.ink : KavTheme.palette.ink

    signal clicked

    padding: KavMetrics.cardPadding
    Accessible.role: clickable ? Accessible.Button : Accessible.Pane
    Accessible.focusable: clickable
    Accessible.onPressAction: if (root.clickable && root.enabled) root.clicked()
    activeFocusOnTab: clickable
    Keys.onSpacePressed: if (root.clickable && root.enabled) root.clicked()
    Keys.onReturnPressed: if (root.clickable && root.enabled) root.clicked()
    Keys.onEnterPressed: if (root.clickable && root.enabled) root.clicked()

    background: KavBox {
        fill: root.highlighted ? KavColors.accent : root.fill.valid ? root.fill : KavTheme.palette.surface
        borderColor: KavTheme.palette.border
        shadowColor: KavTheme.palette.shadow

        MouseArea {
            anchors.fill: parent
            enabled: root.clickable
            cursorShape: Qt.PointingHandCursor
            onClicked: root.clicked()

            KavRipple {
                anchors.fill: parent
                anchors.margins: KavMetrics.borderWidth
                pressed: parent.pressed
                origin: Qt.point(parent.mouseX, parent.mouseY)
            }
        }
        KavFocusMark {
            visible: root.activeFocus
        }
    }
}
