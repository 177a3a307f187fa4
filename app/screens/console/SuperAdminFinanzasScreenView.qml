import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console

// The platform's billing, in the console shell's body: four figure cards,
// the count per plan and one tile per subscription. Pull down to reload.
KavScreenScaffold {
    id: page

    readonly property SuperAdminFinanzasScreen screen: SuperAdminFinanzasScreen {
        Component.onCompleted: load()
    }

    logic: screen
    refreshable: true
    loadingText: "Cargando finanzas..."

    header: KavPageHeader {
        title: "Finanzas"
        subtitle: "Suscripciones y balance de la plataforma"
    }

    KavRefreshListView {
        id: list
        model: 1
        refreshing: page.screen.loading
        onRefresh: page.screen.load()

        delegate: ColumnLayout {
            id: column
            x: KavMetrics.pagePadding
            width: list.width - 2 * KavMetrics.pagePadding - KavMetrics.shadowOffset
            spacing: KavMetrics.spaceM

            Grid {
                id: grid
                Layout.fillWidth: true
                Layout.topMargin: 4
                columns: 2
                spacing: 12
                readonly property real cardWidth: (column.width - spacing) / 2

                Repeater {
                    model: page.screen.figures

                    delegate: ConsoleFigureCard {
                        required property consoleFigure modelData
                        width: grid.cardWidth
                        figure: modelData
                    }
                }
            }
            BrutalCard {
                Layout.fillWidth: true

                ColumnLayout {
                    spacing: KavMetrics.spaceS

                    KavEyebrowText {
                        text: "Por plan"
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: KavMetrics.spaceS

                        Repeater {
                            model: page.screen.planColumns

                            delegate: Rectangle {
                                required property var modelData
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                implicitHeight: 64
                                color: modelData.fill
                                Accessible.role: Accessible.StaticText
                                Accessible.name: modelData.label + ": " + modelData.count

                                ColumnLayout {
                                    anchors.centerIn: parent
                                    spacing: 0

                                    KavDisplayText {
                                        Layout.alignment: Qt.AlignHCenter
                                        text: modelData.count
                                        size: 22
                                        color: modelData.ink
                                        Accessible.ignored: true
                                    }
                                    KavBodyText {
                                        Layout.alignment: Qt.AlignHCenter
                                        text: modelData.label
                                        size: 12
                                        weight: Font.Bold
                                        color: modelData.ink
                                        Accessible.ignored: true
                                    }
                                }
                            }
                        }
                    }
                }
            }
            KavDisplayText {
                Layout.topMargin: KavMetrics.spaceS
                text: page.screen.subscriptionsHeading
                size: 17
                Accessible.name: text
            }
            Repeater {
                model: page.screen.subscriptions

                delegate: SubscriptionTile {
                    required property sub modelData
                    Layout.fillWidth: true
                    entry: modelData
                }
            }
            Item {
                implicitHeight: KavMetrics.pagePadding
            }
        }
    }
}
