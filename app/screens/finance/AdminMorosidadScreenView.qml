import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// "Morosidad" of the selected building: the figures, the recovery of the
// month, the accumulated surcharges, the buttons of the rule and commitment
// sheets and "Aplicar multas", then the delinquent units or "Sin morosos".
// Pull to refresh reloads the report.
Item {
    id: page

    required property string buildingId
    readonly property AdminMorosidadScreen logic: AdminMorosidadScreen {
        buildingId: page.buildingId
        Component.onCompleted: open()
    }

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        loadingText: "Cargando..."
        retryable: false
        retryLoads: false
        refreshable: true
        onRetry: page.logic.refresh()

        KavRefreshListView {
            id: list

            // Until the person scrolls, the list stays at its top while the
            // figures and buttons above the units arrive.
            property bool touched: false

            model: page.logic.delinquents
            spacing: KavMetrics.spaceM
            topMargin: KavMetrics.pagePadding
            bottomMargin: KavMetrics.pagePadding
            refreshing: page.logic.loading
            onRefresh: page.logic.refresh()
            onMovementStarted: touched = true

            header: ColumnLayout {
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                spacing: KavMetrics.spaceM
                onHeightChanged: {
                    if (!list.touched)
                        list.positionViewAtBeginning()
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: KavMetrics.spaceM

                    FigureTile {
                        label: "Unidades morosas"
                        value: page.logic.unitsText
                        fill: page.logic.noDelinquentUnits ? KavColors.successFill : KavColors.errorFill
                        valueColor: page.logic.noDelinquentUnits ? KavColors.success : KavColors.error
                    }
                    FigureTile {
                        label: "Deuda total"
                        value: page.logic.owedText
                        fill: KavColors.errorFill
                        valueColor: KavColors.error
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    visible: page.logic.hasDashboard
                    spacing: KavMetrics.spaceM

                    FigureTile {
                        label: "Recuperado este mes"
                        value: page.logic.recoveredText
                        fill: KavColors.successFill
                        valueColor: KavColors.success
                    }
                    FigureTile {
                        label: "Compromisos activos"
                        value: page.logic.activeCommitmentsText
                        fill: page.logic.commitmentsBreached ? KavColors.errorFill : KavColors.white
                        valueColor: page.logic.commitmentsBreached ? KavColors.error : KavColors.ink
                    }
                }
                BrutalCard {
                    Layout.fillWidth: true
                    visible: page.logic.hasSurcharge
                    fill: KavColors.errorFill

                    RowLayout {
                        spacing: KavMetrics.spaceS

                        KavIcon {
                            name: "percent"
                            size: 22
                            color: KavColors.error
                        }
                        KavBodyText {
                            Layout.fillWidth: true
                            text: page.logic.surchargeText
                            size: 14
                            weight: Font.Bold
                            color: KavColors.error
                            wrapMode: Text.Wrap
                            Accessible.name: text
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    visible: page.logic.collections
                    spacing: KavMetrics.spaceS

                    BrutalButton {
                        Layout.fillWidth: true
                        variant: BrutalButtonVariant.Secondary
                        text: page.logic.reminderButtonText
                        onClicked: page.logic.openReminderRules()
                    }
                    BrutalButton {
                        Layout.fillWidth: true
                        variant: BrutalButtonVariant.Secondary
                        text: page.logic.commitmentButtonText
                        onClicked: page.logic.openCommitments()
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: KavMetrics.spaceS

                    BrutalButton {
                        Layout.fillWidth: true
                        variant: BrutalButtonVariant.Secondary
                        text: page.logic.penaltyButtonText
                        onClicked: page.logic.openPenaltyRules()
                    }
                    BrutalButton {
                        Layout.fillWidth: true
                        visible: page.logic.canApply
                        text: "Aplicar multas"
                        loading: page.logic.applying
                        onClicked: page.logic.applySurcharges()
                    }
                }
                KavBodyText {
                    Layout.fillWidth: true
                    visible: page.logic.hasDelinquents
                    text: page.logic.caption
                    size: 13
                    weight: Font.Bold
                    opacity: 0.7
                    Accessible.name: text
                }
                KavEmptyState {
                    Layout.fillWidth: true
                    visible: page.logic.hasReport && !page.logic.hasDelinquents
                    icon: "✅"
                    title: "Sin morosos"
                    message: "Todos los residentes están al día."
                }
            }

            delegate: DelinquentCard {
                required property delinquent modelData
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                entry: modelData
                showBracket: page.logic.collections
            }
        }
    }
}
