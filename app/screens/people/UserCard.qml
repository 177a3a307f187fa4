import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.People

// One staff account: name (or e-mail), e-mail, role and state badges, and
// the switch at the right ("Desactivar" in red, "Activar" in green).
BrutalCard {
    id: card

    required property appUserRow user
    property bool busy: false

    signal toggleClicked

    Accessible.name: user.title

    RowLayout {
        spacing: KavMetrics.spaceS

        ColumnLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceXs

            KavBodyText {
                Layout.fillWidth: true
                text: card.user.title
                size: 15
                weight: Font.Bold
                elide: Text.ElideRight
                color: card.contentColor
            }
            KavBodyText {
                Layout.fillWidth: true
                text: card.user.email
                size: 13
                opacity: 0.65
                elide: Text.ElideRight
                color: card.contentColor
            }
            Flow {
                Layout.fillWidth: true
                Layout.topMargin: KavMetrics.spaceXs
                spacing: KavMetrics.spaceS

                StatusBadge {
                    text: card.user.roleLabel
                    variant: StatusVariant.Neutral
                }
                StatusBadge {
                    text: card.user.stateLabel
                    variant: card.user.stateVariant
                }
            }
        }
        KavTextButton {
            Layout.alignment: Qt.AlignVCenter
            enabled: !card.busy
            text: card.user.toggleText
            color: card.user.isActive ? KavColors.error : KavColors.success
            onClicked: card.toggleClicked()
        }
    }
}
