pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// The read-only detail of one of the resident's claims: badges, title,
// description and, when there is one, the follow-up history.
KavSheetFrame {
    id: view

    required property residentClaim claim

    title: "Reclamo"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            RowLayout {
                spacing: KavMetrics.spaceS

                StatusBadge {
                    text: view.claim.typeLabel
                    variant: StatusVariant.Neutral
                }
                StatusBadge {
                    text: view.claim.statusLabel
                    variant: view.claim.statusVariant
                }
            }
            KavDisplayText {
                Layout.fillWidth: true
                text: view.claim.title
                size: 22
                weight: Font.Black
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            KavBodyText {
                Layout.fillWidth: true
                Layout.topMargin: -KavMetrics.spaceS
                text: view.claim.description
                size: 14
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            KavEyebrowText {
                visible: view.claim.hasUpdates
                text: "SEGUIMIENTO"
                Accessible.name: text
            }
            Repeater {
                model: view.claim.updates

                delegate: BrutalCard {
                    id: update
                    required property claimUpdate modelData
                    Layout.fillWidth: true

                    ColumnLayout {
                        spacing: KavMetrics.spaceS

                        StatusBadge {
                            text: update.modelData.statusLabel
                            variant: update.modelData.statusVariant
                        }
                        KavBodyText {
                            Layout.fillWidth: true
                            text: update.modelData.message
                            size: 13
                            color: update.contentColor
                            wrapMode: Text.Wrap
                            Accessible.name: text
                        }
                    }
                }
            }
        }
    }
}
