import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// A penalty or reminder rule in its sheet: the name, its line and the
// switch; an inactive rule at half opacity.
BrutalCard {
    id: card

    property string name
    property string detail
    property string toggleLabel
    property bool active: true

    signal toggleClicked

    opacity: card.active ? 1 : 0.5

    RowLayout {
        spacing: KavMetrics.spaceS

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            KavDisplayText {
                Layout.fillWidth: true
                text: card.name
                size: 15
                weight: Font.Bold
                color: card.contentColor
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            KavBodyText {
                Layout.fillWidth: true
                text: card.detail
                size: 13
                color: card.contentColor
                opacity: 0.75
                wrapMode: Text.Wrap
                Accessible.name: text
            }
        }
        BrutalButton {
            variant: BrutalButtonVariant.Secondary
            text: card.toggleLabel
            onClicked: card.toggleClicked()
        }
    }
}
