import QtQuick
import QtQuick.Controls.Basic
import MobileUi
import Kavelo
import Kavelo.Communications

// The resident's tab "Notificaciones": the inbox with "Marcar todo leído",
// tap to mark one read, swipe right to left to delete, pull to refresh.
Item {
    id: page

    readonly property ResidentNotificacionesScreen logic: ResidentNotificacionesScreen {
        Component.onCompleted: load()
    }

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        // A reload keeps the list in view, with the pull spinner over it.
        loading: page.logic.loading && page.logic.empty
        loadingText: "Cargando notificaciones..."
        empty: page.logic.empty
        emptyIcon: "🔔"
        emptyTitle: "Sin notificaciones"
        emptyMessage: "Aquí aparecerán los avisos del edificio."
        refreshable: true

        header: KavPageHeader {
            title: "Notificaciones"
            subtitle: "Avisos de tu edificio"
            trailing: KavTextButton {
                visible: page.logic.hasUnread
                text: "Marcar todo leído"
                onClicked: page.logic.markAllRead()
            }
        }

        KavRefreshListView {
            id: list
            model: page.logic.notifications
            spacing: KavMetrics.spaceM
            topMargin: KavMetrics.spaceS
            bottomMargin: KavMetrics.pagePadding
            refreshing: page.logic.loading
            onRefresh: page.logic.load()

            delegate: SwipeDelegate {
                id: row
                required property notification modelData
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                padding: 0
                text: modelData.title
                Accessible.name: modelData.title
                background: null
                contentItem: NotificationCard {
                    entry: row.modelData
                }
                swipe.right: Rectangle {
                    width: row.width
                    height: row.height
                    color: KavColors.error

                    KavIcon {
                        anchors.right: parent.right
                        anchors.rightMargin: KavMetrics.spaceXl
                        anchors.verticalCenter: parent.verticalCenter
                        name: "delete"
                        size: 26
                        color: KavColors.white
                    }
                }
                swipe.onCompleted: page.logic.remove(modelData.id)
                onClicked: page.logic.open(modelData.id)
            }
        }
    }
}
