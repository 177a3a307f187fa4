import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console

// The release notes, in the console shell's body: one card per release.
Rectangle {
    id: page

    readonly property SuperAdminChangelogScreen logic: SuperAdminChangelogScreen {
        Component.onCompleted: load()
    }

    color: KavTheme.palette.background

    KavLoadingState {
        anchors.fill: parent
        visible: page.logic.loading
        message: "Cargando novedades..."
    }

    ColumnLayout {
        x: KavMetrics.pagePadding
        y: KavMetrics.pagePadding
        width: parent.width - 2 * KavMetrics.pagePadding
        visible: !page.logic.loading && page.logic.hasError
        spacing: KavMetrics.spaceL

        KavErrorAlert {
            Layout.fillWidth: true
            message: page.logic.error
        }
        BrutalButton {
            expand: true
            text: "Reintentar"
            onClicked: page.logic.load()
        }
    }

    KavBodyText {
        anchors.centerIn: parent
        visible: !page.logic.loading && !page.logic.hasError && page.logic.empty
        text: "No hay novedades disponibles."
        opacity: 0.6
        Accessible.name: text
    }

    ListView {
        id: list
        anchors.fill: parent
        visible: !page.logic.loading && !page.logic.hasError && !page.logic.empty
        model: page.logic.releases
        spacing: KavMetrics.spaceL
        bottomMargin: KavMetrics.pagePadding
        boundsBehavior: Flickable.StopAtBounds

        header: Item {
            width: list.width
            implicitHeight: heading.implicitHeight + KavMetrics.pagePadding + KavMetrics.spaceL

            KavPageHeader {
                id: heading
                x: KavMetrics.pagePadding
                y: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                title: "Novedades"
                subtitle: "Registro de cambios de Kavelo, versión por versión"
            }
        }

        delegate: ReleaseCard {
            required property changelogRelease modelData
            x: KavMetrics.pagePadding
            width: list.width - 2 * KavMetrics.pagePadding - KavMetrics.shadowOffset
            entry: modelData
        }
    }
}
