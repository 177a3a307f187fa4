import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.People

// The company's staff accounts, in the admin shell's body: one card per
// user with its switch, pull to refresh, and the floating button that adds
// one.
Rectangle {
    id: page

    readonly property AdminUsuariosScreen logic: AdminUsuariosScreen {
        Component.onCompleted: load()
    }

    color: KavTheme.palette.background

    KavLoadingState {
        anchors.fill: parent
        visible: page.logic.loading
        message: "Cargando usuarios..."
    }

    KavRefreshListView {
        id: list
        anchors.fill: parent
        visible: !page.logic.loading
        onRefresh: page.logic.load()
        model: page.logic.users
        spacing: KavMetrics.spaceM
        bottomMargin: KavMetrics.pagePadding + 56 + KavMetrics.spaceL

        header: ColumnLayout {
            x: KavMetrics.pagePadding
            width: list.width - 2 * KavMetrics.pagePadding
            spacing: KavMetrics.spaceM

            KavPageHeader {
                Layout.fillWidth: true
                Layout.topMargin: KavMetrics.pagePadding
                title: "Usuarios"
                subtitle: "Administradores y recepción de la empresa"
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
                visible: page.logic.showEmpty
                icon: "👤"
                title: "Sin usuarios"
                message: "Todavía no hay usuarios adicionales."
            }
            Item {
                implicitHeight: KavMetrics.spaceXs
            }
        }

        delegate: UserCard {
            required property appUserRow modelData
            x: KavMetrics.pagePadding
            width: list.width - 2 * KavMetrics.pagePadding
            user: modelData
            busy: page.logic.togglingId !== ""
            onToggleClicked: page.logic.toggle(user.id)
        }
    }

    KavFab {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: KavMetrics.pagePadding
        icon: "person_add"
        name: "Nuevo usuario"
        onClicked: page.logic.openCreateUser()
    }
}
