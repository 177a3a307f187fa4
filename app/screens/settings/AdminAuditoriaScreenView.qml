import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Settings

// The building's audit log, in the admin shell's body: header, kind chips,
// the error (the last entries stay under it), the entries and the pages.
Item {
    id: page

    required property string buildingId
    readonly property AdminAuditoriaScreen logic: AdminAuditoriaScreen {
        buildingId: page.buildingId
        Component.onCompleted: load()
    }

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        loadingText: "Cargando auditoría..."
        // The error shows above the entries, not instead of them.
        error: ""

        KavRefreshListView {
            id: list
            model: page.logic.entries
            spacing: KavMetrics.spaceM
            refreshing: page.logic.loading
            onRefresh: page.logic.load()

            header: ColumnLayout {
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                spacing: KavMetrics.spaceM

                KavPageHeader {
                    Layout.fillWidth: true
                    Layout.topMargin: KavMetrics.pagePadding
                    title: "Auditoría"
                    subtitle: "Historial de cambios sensibles del edificio"
                }
                ListView {
                    id: chips
                    Layout.fillWidth: true
                    // Room for the chips' offset shadow.
                    implicitHeight: contentItem.childrenRect.height + KavMetrics.shadowOffset
                    orientation: ListView.Horizontal
                    spacing: KavMetrics.spaceS
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: page.logic.kindChips
                    // The chosen chip stays in view.
                    onModelChanged: positionViewAtIndex(page.logic.kindIndex, ListView.Contain)

                    delegate: KavChip {
                        required property chipOption modelData
                        text: modelData.label
                        selected: modelData.selected
                        onClicked: page.logic.chooseKind(modelData.value)
                    }
                }
                KavErrorAlert {
                    Layout.fillWidth: true
                    visible: page.logic.hasError
                    message: page.logic.error
                    retryable: true
                    onRetry: page.logic.load()
                }
                KavEmptyState {
                    Layout.fillWidth: true
                    visible: page.logic.empty
                    icon: "🕵️"
                    title: "Sin registros"
                    message: "No hay cambios auditados con estos filtros todavía."
                }
                Item {
                    implicitHeight: 1
                }
            }

            delegate: AuditEntryCard {
                required property auditEntry modelData
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding - KavMetrics.shadowOffset
                entry: modelData
            }

            footer: Item {
                width: list.width
                implicitHeight: pager.visible ? pager.implicitHeight + 2 * KavMetrics.pagePadding
                                              : KavMetrics.pagePadding

                RowLayout {
                    id: pager
                    anchors.centerIn: parent
                    visible: page.logic.paged
                    spacing: KavMetrics.spaceM

                    BrutalButton {
                        text: "Anterior"
                        variant: BrutalButtonVariant.Secondary
                        enabled: page.logic.canGoBack
                        onClicked: page.logic.previousPage()
                    }
                    KavBodyText {
                        text: page.logic.pageText
                        size: 14
                        weight: Font.Bold
                    }
                    BrutalButton {
                        text: "Siguiente"
                        variant: BrutalButtonVariant.Secondary
                        enabled: page.logic.canGoForward
                        onClicked: page.logic.nextPage()
                    }
                }
            }
        }
    }
}
