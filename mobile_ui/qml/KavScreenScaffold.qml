import QtQuick
import QtQuick.Layouts
import MobileUi

// The frame of a list or detail screen: the page background, an optional
// header, and one of four states below it. While `loading`, the loading state;
// with an `error`, the error alert with "REINTENTAR"; when `empty`, the empty
// state; otherwise the content (the child). `logic` is the screen's class:
// loading and error come from it, and retry calls its load() unless the view
// handles retry() itself (set `retryLoads: false`). A page whose content
// pulls to refresh sets `refreshable`: the error and empty states can then be
// pulled too, which retries. A page that shows the loading state alone, its
// header hidden meanwhile, sets `headerWhileLoading: false`.
Item {
    id: root

    property var logic
    property bool loading: logic && logic.loading !== undefined ? logic.loading : false
    property string error: logic && logic.error !== undefined ? logic.error : ""
    property bool empty: false
    property string loadingText: "Cargando..."
    property string emptyIcon: "📭"
    property string emptyTitle: "Sin resultados"
    property string emptyMessage
    property bool retryLoads: true
    // Whether the error alert offers "REINTENTAR" (pulling retries either way
    // on a refreshable page).
    property bool retryable: true
    property bool refreshable: false
    property bool headerWhileLoading: true
    property int contentPadding: KavMetrics.pagePadding
    property Item header // usually a KavPageHeader; padded by contentPadding
    default property Item content // fills the rest, unpadded

    // Which of the four states shows: "loading", "error", "empty" or "content".
    readonly property string phase: loading ? "loading" : error !== "" ? "error" : empty ? "empty" : "content"

    signal retry

    onRetry: if (retryLoads && logic && typeof logic.load === "function") logic.load()

    Rectangle {
        anchors.fill: parent
        color: KavTheme.palette.background
    }

    // Never wider than reads well: on a wide window the page's column
    // stands in the middle.
    ColumnLayout {
        width: Math.min(parent.width, KavLayout.readableWidth)
        height: parent.height
        x: (parent.width - width) / 2
        spacing: 0

        KavPadded {
            Layout.fillWidth: true
            visible: root.header !== null && (root.headerWhileLoading || root.phase !== "loading")
            padding: root.contentPadding
            bottomPadding: KavMetrics.spaceS
            content: root.header
        }

        // The states are built only while they show: most of the time a
        // page shows its content.
        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: root.phase === "loading"
            visible: active
            sourceComponent: KavLoadingState {
                message: root.loadingText
            }
        }

        // The error and empty states share one page-high row of a list, so
        // that they can be pulled like the content.
        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: root.phase === "error" || root.phase === "empty"
            visible: active
            sourceComponent: KavRefreshListView {
                id: stateList
                objectName: "scaffoldStateList"
                interactive: root.refreshable
                model: 1
                onRefresh: root.retry()

                delegate: Item {
                    width: stateList.width
                    height: stateList.height

                    KavErrorAlert {
                        x: root.contentPadding
                        y: root.contentPadding
                        width: parent.width - 2 * root.contentPadding
                        visible: root.phase === "error"
                        message: root.error
                        retryable: root.retryable
                        onRetry: root.retry()
                    }

                    // At the top of the page, packed: filling the page
                    // height would spread the icon, title and message apart.
                    KavEmptyState {
                        x: root.contentPadding
                        width: parent.width - 2 * root.contentPadding
                        visible: root.phase === "empty"
                        icon: root.emptyIcon
                        title: root.emptyTitle
                        message: root.emptyMessage
                    }
                }
            }
        }

        KavPadded {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.phase === "content"
            content: root.content
        }
    }
}
