import QtQuick
import MobileUi

// A status label in capitals on the variant's fill with a 1-px border.
Rectangle {
    id: root

    property string text
    property int variant: StatusVariant.Neutral
    readonly property kavStatusColors colors: KavVariantColors.status(variant, KavTheme.palette)
    readonly property alias shownText: label.text

    implicitWidth: label.implicitWidth + 2 * 8 + 2
    implicitHeight: label.implicitHeight + 2 * 3 + 2
    color: colors.fill
    border.width: 1
    border.color: colors.ink
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    KavBodyText {
        id: label
        anchors.centerIn: parent
        text: root.text.toLocaleUpperCase()
        size: 10
        weight: Font.ExtraBold
        letterSpacing: 0.5
        color: root.colors.ink
        Accessible.ignored: true
    }
}
