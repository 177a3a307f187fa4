import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Property

// One stat card of the building dashboard: the count in large type and its
// label as a caption, on the card's own fill (ink text in both modes).
KavBox {
    id: root

    required property buildingStatCard card

    fill: card.fill
    borderColor: KavTheme.palette.border
    shadowColor: KavTheme.palette.shadow
    Accessible.role: Accessible.StaticText
    Accessible.name: card.label + ": " + card.countText

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: KavMetrics.cardPadding
        spacing: 2

        Item {
            Layout.fillHeight: true
        }
        KavDisplayText {
            text: root.card.countText
            size: 34
            weight: Font.Black
            color: KavColors.ink
            Accessible.ignored: true
        }
        KavEyebrowText {
            Layout.fillWidth: true
            text: root.card.label
            color: KavColors.ink
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}
