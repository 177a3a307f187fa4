import QtQuick
import MobileUi
import Kavelo
import Kavelo.Community

// An assembly's status chip: the success or danger colours of the status
// badge, or one of the two muted looks (the administrator's draft on the
// fixed muted fill, the resident's closed chip on the surface's muted fill).
Rectangle {
    id: root

    property string text
    property int tone: AssemblyChipTone.Success
    readonly property kavStatusColors statusColors: KavVariantColors.status(
        root.tone === AssemblyChipTone.Danger ? StatusVariant.Danger : StatusVariant.Success, KavTheme.palette)
    readonly property bool muted: root.tone === AssemblyChipTone.Muted || root.tone === AssemblyChipTone.MutedSurface

    implicitWidth: label.implicitWidth + 2 * 8 + 2
    implicitHeight: label.implicitHeight + 2 * 3 + 2
    color: root.tone === AssemblyChipTone.Muted ? KavColors.muted
         : root.tone === AssemblyChipTone.MutedSurface ? KavTheme.palette.surfaceMuted : root.statusColors.fill
    border.width: 1
    border.color: root.muted ? Qt.rgba(KavTheme.palette.ink.r, KavTheme.palette.ink.g, KavTheme.palette.ink.b, 0.2) : root.statusColors.ink
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    KavBodyText {
        id: label
        anchors.centerIn: parent
        text: root.text.toLocaleUpperCase()
        size: 10
        weight: Font.ExtraBold
        letterSpacing: 0.5
        color: root.tone === AssemblyChipTone.Muted ? Qt.rgba(KavColors.ink.r, KavColors.ink.g, KavColors.ink.b, 0.5)
             : root.tone === AssemblyChipTone.MutedSurface ? Qt.rgba(KavTheme.palette.ink.r, KavTheme.palette.ink.g, KavTheme.palette.ink.b, 0.4)
             : root.statusColors.ink
        Accessible.ignored: true
    }
}
