import QtQuick
import QtQuick.Layouts
import MobileUi

// The kit's button: a square box with a 2-px border and a hard shadow.
// Disabled (enabled false, or loading) it draws its fill at half opacity with
// no shadow and ignores taps; while loading a spinner stands in for the label.
// A press moves the face 2 right and down and shrinks the shadow to 1, over
// 90 ms. Usual call: primary, expand, black shadow.
Item {
    id: root

    property string text
    property string icon // Material icon name; empty = none
    property int variant: BrutalButtonVariant.Primary
    property bool loading: false
    property bool expand: false
    property color shadowColor: KavColors.ink
    property color borderColor // unset = the variant's border
    property color textColor // unset = the variant's label colour

    readonly property bool interactive: enabled && !loading
    // A finger is down on the button.
    readonly property bool pressed: area.pressed && interactive
    // Drawn pressed: follows `pressed` unless set (as in the kit sample).
    property bool down: pressed
    readonly property kavButtonColors colors: KavVariantColors.button(variant, KavTheme.palette, borderColor, textColor)

    signal clicked

    implicitWidth: content.implicitWidth + 2 * (20 + KavMetrics.borderWidth)
    implicitHeight: content.implicitHeight + 2 * (14 + KavMetrics.borderWidth)
    width: expand && parent ? parent.width : implicitWidth
    Layout.fillWidth: expand

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: true
    Accessible.onPressAction: if (root.interactive) root.clicked()
    Keys.onSpacePressed: if (root.interactive) root.clicked()
    Keys.onReturnPressed: if (root.interactive) root.clicked()
    Keys.onEnterPressed: if (root.interactive) root.clicked()

    KavBox {
        id: box
        anchors.fill: parent
        fill: root.interactive ? root.colors.fill
                               : Qt.rgba(root.colors.fill.r, root.colors.fill.g, root.colors.fill.b, root.colors.fill.a * 0.5)
        borderColor: root.activeFocus ? KavColors.accent : root.colors.border
        shadowColor: root.shadowColor
        shadowOffset: !root.interactive ? 0 : root.down ? KavMetrics.pressedShadowOffset : KavMetrics.shadowOffset
        shift: root.interactive && root.down ? KavMetrics.pressShift : 0

        Behavior on shadowOffset {
            enabled: root.interactive
            NumberAnimation { duration: KavMetrics.pressDuration }
        }
        Behavior on shift {
            NumberAnimation { duration: KavMetrics.pressDuration }
        }

        Row {
            id: content
            anchors.centerIn: parent
            spacing: 8
            // Kept in the layout while loading so the button keeps its size.
            opacity: root.loading ? 0 : 1

            Loader {
                // the icon, when the button has one
                anchors.verticalCenter: parent.verticalCenter
                active: root.icon !== ""
                visible: active
                sourceComponent: KavIcon {
                    name: root.icon
                    size: 16
                    color: root.colors.text
                }
            }
            KavDisplayText {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                size: 14
                weight: Font.ExtraBold
                color: root.colors.text
                Accessible.ignored: true
            }
        }

        Loader {
            // the spinner, loaded the first time the button is loading
            id: spinner
            anchors.centerIn: parent
            width: 18
            height: 18
            active: root.loading || status === Loader.Ready
            visible: root.loading
            source: active ? "KavSpinner.qml" : ""
        }
        Binding {
            target: spinner.item
            property: "strokeWidth"
            value: 2.4
        }
        Binding {
            target: spinner.item
            property: "color"
            value: root.colors.text
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: root.interactive ? Qt.PointingHandCursor : Qt.ForbiddenCursor
        onClicked: if (root.interactive) root.clicked()
    }
}
