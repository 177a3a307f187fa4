import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Help

// "Novedades": the top bar, then the release notes, the first featured.
Rectangle {
    id: page

    readonly property ChangelogScreen logic: ChangelogScreen {
        Component.onCompleted: load()
    }

    color: KavTheme.palette.background

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PageTopBar {
            Layout.fillWidth: true
            title: "Novedades"
            onBack: Navigator.pop()
        }

        KavLoadingState {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: page.logic.loading
            message: "Cargando novedades..."
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: KavMetrics.pagePadding
            visible: !page.logic.loading && page.logic.hasError
            spacing: KavMetrics.spaceM

            KavErrorAlert {
                Layout.fillWidth: true
                message: page.logic.error
            }
            BrutalButton {
                text: "Reintentar"
                onClicked: page.logic.load()
            }
            Item {
                Layout.fillHeight: true
            }
        }

        KavBodyText {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !page.logic.loading && !page.logic.hasError && page.logic.empty
            text: "No hay novedades disponibles."
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: 0.6
        }

        ListView {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !page.logic.loading && !page.logic.hasError && !page.logic.empty
            clip: true
            model: page.logic.releases
            spacing: KavMetrics.spaceM
            topMargin: KavMetrics.pagePadding
            bottomMargin: KavMetrics.pagePadding
            header: KavPageHeader {
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                height: implicitHeight + KavMetrics.spaceM
                title: "Novedades"
                subtitle: "Registro de cambios de la plataforma"
            }

            delegate: ChangelogCard {
                required property changelogRelease modelData
                required property int index
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding - KavMetrics.shadowOffset
                entry: modelData
                featured: index === 0
            }
        }
    }
}
