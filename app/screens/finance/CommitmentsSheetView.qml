import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// "Compromisos de pago": each commitment with its status, reason and
// instalment chips ("Pagar" on the unpaid ones of an active commitment),
// and the review and cancel buttons.
KavSheetFrame {
    id: view

    required property string buildingId
    required property var items
    required property QtObject owner
    readonly property CommitmentsSheet logic: CommitmentsSheet {
        buildingId: view.buildingId
        items: view.items
        owner: view.owner
    }

    title: "Compromisos de pago"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceM

            KavBodyText {
                Layout.fillWidth: true
                visible: !view.logic.hasCommitments
                text: "Sin compromisos de pago todavía."
                size: 14
                opacity: 0.6
                Accessible.name: text
            }
            Repeater {
                model: view.logic.items

                BrutalCard {
                    id: card

                    required property commitment modelData
                    readonly property bool busy: view.logic.busyIds.indexOf(modelData.id) >= 0

                    Layout.fillWidth: true

                    ColumnLayout {
                        spacing: KavMetrics.spaceS

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: KavMetrics.spaceS

                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2

                                KavDisplayText {
                                    Layout.fillWidth: true
                                    text: card.modelData.title
                                    size: 15
                                    weight: Font.Bold
                                    color: card.contentColor
                                    wrapMode: Text.Wrap
                                    Accessible.name: text
                                }
                                KavBodyText {
                                    Layout.fillWidth: true
                                    text: card.modelData.requestedLine
                                    size: 13
                                    color: card.contentColor
                                    opacity: 0.75
                                    wrapMode: Text.Wrap
                                    Accessible.name: text
                                }
                            }
                            StatusBadge {
                                Layout.alignment: Qt.AlignTop
                                text: card.modelData.statusLabel
                            }
                        }
                        KavBodyText {
                            Layout.fillWidth: true
                            visible: card.modelData.hasReason
                            text: card.modelData.reasonLine
                            size: 13
                            color: KavColors.error
                            wrapMode: Text.Wrap
                            Accessible.name: text
                        }
                        Flow {
                            Layout.fillWidth: true
                            spacing: KavMetrics.spaceXs

                            Repeater {
                                model: card.modelData.installments

                                Rectangle {
                                    id: chip

                                    required property commitmentInstallment modelData
                                    readonly property bool payable: card.modelData.isActive && !modelData.isPaid
                                    readonly property bool paying: view.logic.busyIds.indexOf(modelData.id) >= 0

                                    implicitWidth: chipRow.implicitWidth + 12
                                    implicitHeight: chipRow.implicitHeight + 8
                                    color: modelData.isPaid ? KavColors.successFill
                                                            : modelData.isOverdue ? KavColors.errorFill : "#EEEEEE"

                                    Row {
                                        id: chipRow
                                        anchors.centerIn: parent
                                        spacing: KavMetrics.spaceXs

                                        KavBodyText {
                                            text: chip.modelData.text
                                            size: 11
                                            weight: Font.DemiBold
                                            color: KavColors.ink
                                            Accessible.name: text
                                        }
                                        KavTextButton {
                                            visible: chip.payable
                                            text: chip.paying ? "..." : "Pagar"
                                            color: KavColors.info
                                            size: 11
                                            horizontalPadding: 2
                                            verticalPadding: 0
                                            enabled: !chip.paying
                                            onClicked: view.logic.pay(chip.modelData.id)
                                        }
                                    }
                                }
                            }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            visible: card.modelData.canCancel
                            spacing: KavMetrics.spaceS

                            BrutalButton {
                                visible: card.modelData.isPending
                                text: "Aprobar"
                                loading: card.busy
                                onClicked: view.logic.approve(card.modelData.id)
                            }
                            BrutalButton {
                                visible: card.modelData.isPending
                                variant: BrutalButtonVariant.Secondary
                                text: "Rechazar"
                                loading: card.busy
                                onClicked: view.logic.reject(card.modelData.id)
                            }
                            BrutalButton {
                                variant: BrutalButtonVariant.Secondary
                                text: "Cancelar"
                                loading: card.busy
                                onClicked: view.logic.cancel(card.modelData.id)
                            }
                        }
                    }
                }
            }
        }
    }
}
