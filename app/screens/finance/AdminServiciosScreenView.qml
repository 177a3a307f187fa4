import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// "Servicios" of the selected building: each service with its method,
// participants and generated fees, its readings (by consumption) and its
// switch; the floating "+" creates one.
Item {
    id: page

    required property string buildingId
    readonly property AdminServiciosScreen logic: AdminServiciosScreen {
        buildingId: page.buildingId
        Component.onCompleted: load()
    }

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        loadingText: "Cargando servicios..."
        empty: page.logic.empty
        emptyIcon: "🧾"
        emptyTitle: "Sin servicios"
        emptyMessage: "Crea un servicio y define cómo se reparte entre las unidades."
        refreshable: true
        headerWhileLoading: false

        header: KavPageHeader {
            title: "Servicios"
            subtitle: "Configura cómo se prorratea cada servicio"
        }

        KavRefreshListView {
            id: list
            model: page.logic.services
            spacing: KavMetrics.spaceM
            topMargin: KavMetrics.spaceS
            bottomMargin: 56 + 2 * KavMetrics.pagePadding
            refreshing: page.logic.loading
            onRefresh: page.logic.load()

            delegate: BrutalCard {
                id: card

                required property service modelData

                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                opacity: modelData.isActive ? 1 : 0.5

                RowLayout {
                    spacing: KavMetrics.spaceS

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: KavMetrics.spaceXs

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: KavMetrics.spaceS

                            KavDisplayText {
                                Layout.fillWidth: true
                                text: card.modelData.name
                                size: 15
                                weight: Font.Bold
                                color: card.contentColor
                                wrapMode: Text.Wrap
                                Accessible.name: text
                            }
                            StatusBadge {
                                text: card.modelData.isActive ? "Activo" : "Inactivo"
                                variant: card.modelData.isActive ? StatusVariant.Success : StatusVariant.Warning
                            }
                        }
                        KavBodyText {
                            Layout.fillWidth: true
                            text: card.modelData.methodLabel
                            size: 13
                            color: card.contentColor
                            opacity: 0.75
                            wrapMode: Text.Wrap
                            Accessible.name: text
                        }
                        KavBodyText {
                            Layout.fillWidth: true
                            text: card.modelData.scopeLine
                            size: 13
                            color: card.contentColor
                            opacity: 0.75
                            wrapMode: Text.Wrap
                            Accessible.name: text
                        }
                        KavBodyText {
                            Layout.fillWidth: true
                            text: card.modelData.feeLine
                            size: 13
                            color: card.contentColor
                            opacity: 0.75
                            wrapMode: Text.Wrap
                            Accessible.name: text
                        }
                    }
                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        spacing: KavMetrics.spaceXs

                        BrutalButton {
                            Layout.fillWidth: true
                            visible: card.modelData.byConsumption
                            variant: BrutalButtonVariant.Secondary
                            text: "Gestionar lecturas"
                            onClicked: page.logic.openReadings(card.modelData.id)
                        }
                        BrutalButton {
                            Layout.fillWidth: true
                            variant: BrutalButtonVariant.Secondary
                            text: card.modelData.toggleLabel
                            onClicked: page.logic.toggle(card.modelData.id)
                        }
                    }
                }
            }
        }
    }

    KavFab {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: KavMetrics.pagePadding
        icon: "add"
        name: "Nuevo servicio"
        onClicked: page.logic.create()
    }
}
