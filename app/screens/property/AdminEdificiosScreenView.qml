import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Property

// The company's buildings, in the admin shell's body: header, cards with
// their counters, pull to refresh and the floating "+".
// (Not a bound-components file: in Qt 6.4 a ListView creates its header and
// footer in a context of its own, which bound components refuse.)
Item {
    id: page

    readonly property AdminEdificiosScreen logic: AdminEdificiosScreen {
        Component.onCompleted: load()
    }

    Rectangle {
        anchors.fill: parent
        color: KavTheme.palette.background
    }

    KavLoadingState {
        anchors.fill: parent
        visible: page.logic.loading
        message: "Cargando edificios..."
    }

    KavRefreshListView {
        id: list
        anchors.fill: parent
        visible: !page.logic.loading
        model: page.logic.buildings
        spacing: KavMetrics.spaceM
        onRefresh: page.logic.load()

        header: ColumnLayout {
            width: list.width
            spacing: KavMetrics.spaceM

            KavPageHeader {
                Layout.fillWidth: true
                Layout.margins: KavMetrics.pagePadding
                Layout.bottomMargin: 0
                title: "Edificios"
                subtitle: page.logic.subtitle
            }
            KavErrorAlert {
                Layout.fillWidth: true
                Layout.leftMargin: KavMetrics.pagePadding
                Layout.rightMargin: KavMetrics.pagePadding
                visible: page.logic.hasError
                message: page.logic.error
                retryable: true
                onRetry: page.logic.load()
            }
            KavEmptyState {
                Layout.fillWidth: true
                Layout.leftMargin: KavMetrics.pagePadding
                Layout.rightMargin: KavMetrics.pagePadding
                visible: page.logic.empty && !page.logic.hasError
                icon: "🏢"
                title: "Sin edificios"
                message: "Todavía no hay edificios registrados."
            }
            Item {
                implicitHeight: KavMetrics.spaceXs
            }
        }

        delegate: BuildingCard {
            required property building modelData
            x: KavMetrics.pagePadding
            width: list.width - 2 * KavMetrics.pagePadding
            entry: modelData
            onClicked: page.logic.open(modelData.id)
        }

        // Room for the floating button under the last card.
        footer: Item {
            width: list.width
            height: 56 + 2 * KavMetrics.pagePadding
        }
    }

    // The header grows when the data arrives; a ListView keeps its first
    // row in place then, which would push the header out of sight.
    Connections {
        target: list.headerItem
        function onHeightChanged() {
            list.positionViewAtBeginning()
        }
    }

    KavFab {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: KavMetrics.pagePadding
        icon: "add"
        name: "Nuevo edificio"
        onClicked: page.logic.create()
    }
}
