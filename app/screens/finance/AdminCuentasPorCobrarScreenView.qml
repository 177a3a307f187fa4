import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// "Cuentas por cobrar" of the selected building: the totals in two rows of
// two tiles, the error with retry or "Sin cuotas", then every unit's
// statement; pull to refresh reloads.
Item {
    id: page

    required property string buildingId
    readonly property AdminCuentasPorCobrarScreen logic: AdminCuentasPorCobrarScreen {
        buildingId: page.buildingId
        Component.onCompleted: load()
    }

    function toneColor(tone: string): color {
        return tone === "success" ? KavColors.success : tone === "error" ? KavColors.error : KavTheme.palette.ink
    }

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        loadingText: "Cargando estado de cuenta..."
        // The error and the empty state sit under the tiles, in the list.
        error: ""
        refreshable: true
        headerWhileLoading: false

        header: KavPageHeader {
            title: "Cuentas por cobrar"
            subtitle: "Estado de cuenta por unidad"
        }

        KavRefreshListView {
            id: list

            // Until the person scrolls, the list stays at its top while the
            // tiles above the units arrive.
            property bool touched: false

            model: page.logic.statements
            spacing: KavMetrics.spaceM
            topMargin: KavMetrics.spaceS
            bottomMargin: KavMetrics.spaceM
            refreshing: page.logic.loading
            onRefresh: page.logic.load()
            onMovementStarted: touched = true

            header: ColumnLayout {
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                spacing: KavMetrics.spaceM
                onHeightChanged: {
                    if (!list.touched)
                        list.positionViewAtBeginning()
                }

                KavErrorAlert {
                    Layout.fillWidth: true
                    visible: page.logic.hasError
                    message: page.logic.error
                    retryable: true
                    onRetry: page.logic.load()
                }
                GridLayout {
                    Layout.fillWidth: true
                    Layout.bottomMargin: KavMetrics.spaceS
                    visible: page.logic.hasSummary
                    columns: 2
                    columnSpacing: KavMetrics.spaceM
                    rowSpacing: KavMetrics.spaceM

                    Repeater {
                        model: page.logic.tiles

                        FigureTile {
                            required property statementTile modelData
                            Layout.preferredWidth: 1
                            label: modelData.label
                            value: modelData.text
                            valueColor: page.toneColor(modelData.tone)
                        }
                    }
                }
                KavEmptyState {
                    Layout.fillWidth: true
                    visible: page.logic.empty
                    icon: "🧾"
                    title: "Sin cuotas"
                    message: "No hay cuotas generadas para este edificio."
                }
            }

            delegate: BrutalCard {
                id: card

                required property unitStatement modelData

                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding

                ColumnLayout {
                    spacing: KavMetrics.spaceXs

                    KavDisplayText {
                        Layout.fillWidth: true
                        text: card.modelData.title
                        size: 15
                        weight: Font.Bold
                        color: card.contentColor
                        Accessible.name: text
                    }
                    Repeater {
                        model: card.modelData.rows

                        RowLayout {
                            id: row

                            required property statementRow modelData
                            readonly property color tint: page.toneColor(modelData.tone)
                            readonly property real fade: modelData.tone === "faint" ? 0.4
                                                                                   : modelData.tone === "muted" ? 0.5 : 1

                            Layout.fillWidth: true

                            KavBodyText {
                                Layout.fillWidth: true
                                text: row.modelData.label
                                size: 13
                                color: row.tint
                                opacity: 0.7 * row.fade
                                Accessible.name: text
                            }
                            KavBodyText {
                                text: row.modelData.amount
                                size: 14
                                weight: Font.Bold
                                color: row.tint
                                opacity: row.fade
                                Accessible.name: row.modelData.label + ": " + text
                            }
                        }
                    }
                }
            }
        }
    }
}
