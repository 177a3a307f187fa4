import QtQuick
import MobileUi
import Kavelo
import Kavelo.Community

// The building's agenda, in the admin shell's body: the occurrences grouped
// by day with edit and delete (after a confirmation), pull to refresh and
// the floating "+".
Item {
    id: page

    required property string buildingId
    readonly property AdminAgendaScreen logic: AdminAgendaScreen {
        buildingId: page.buildingId
        Component.onCompleted: load()
    }
    // The event the open confirmation would delete.
    property string pendingDelete

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        loadingText: "Cargando agenda..."
        empty: page.logic.empty
        emptyIcon: "🗓️"
        emptyTitle: "Sin eventos"
        emptyMessage: "Crea el primer evento de la agenda."
        refreshable: true
        headerWhileLoading: false

        header: KavPageHeader {
            title: "Agenda"
            subtitle: "Eventos y mantenimientos del edificio"
        }

        KavRefreshListView {
            id: list
            model: page.logic.days
            spacing: KavMetrics.spaceL
            topMargin: KavMetrics.spaceS
            // Room for the floating button under the last card.
            bottomMargin: 56 + 2 * KavMetrics.pagePadding
            refreshing: page.logic.loading
            onRefresh: page.logic.load()

            delegate: AgendaDayGroup {
                required property agendaDay modelData
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                day: modelData
                editable: true
                onEditClicked: eventId => page.logic.edit(eventId)
                onDeleteClicked: eventId => {
                    page.pendingDelete = eventId;
                    confirm.open();
                }
            }
        }
    }

    KavFab {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: KavMetrics.pagePadding
        icon: "add"
        name: "Nuevo evento"
        onClicked: page.logic.create()
    }

    KavConfirmDialog {
        id: confirm
        title: "Eliminar evento"
        message: "¿Eliminar este evento? Si es recurrente, se eliminan todas sus ocurrencias."
        confirmText: "Eliminar"
        cancelText: "Cancelar"
        onAccepted: page.logic.remove(page.pendingDelete)
    }
}
