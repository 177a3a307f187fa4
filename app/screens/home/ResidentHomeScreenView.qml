pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Home

// The resident's home, in the body of the resident shell ("Inicio"): the
// greeting, his name and e-mail, his building and unit, and "MI RESUMEN"
// with one tile per module the company has on. Pull down to reload.
KavScreenScaffold {
    id: page

    readonly property ResidentHomeScreen screen: ResidentHomeScreen {
        Component.onCompleted: load()
    }

    logic: screen
    refreshable: true
    contentPadding: 24
    loadingText: "Cargando..."

    KavRefreshListView {
        id: list
        objectName: "residentHomeList"
        model: 1
        refreshing: page.screen.loading
        onRefresh: page.screen.load()

        delegate: ColumnLayout {
            id: body
            x: 16
            width: list.width - 32 - KavMetrics.shadowOffset
            spacing: 0

            Item { Layout.preferredHeight: 16 }

            KavEyebrowText {
                text: page.screen.greetingCaption
                opacity: 0.45
                Accessible.name: page.screen.greeting
            }
            KavDisplayText {
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: page.screen.name
                size: 26
                weight: Font.Black
                wrapMode: Text.Wrap
            }
            KavBodyText {
                Layout.fillWidth: true
                Layout.topMargin: 2
                text: page.screen.email
                size: 13
                opacity: 0.45
                elide: Text.ElideRight
            }

            BrutalCard {
                id: buildingCard
                Layout.fillWidth: true
                Layout.topMargin: 20
                highlighted: true

                RowLayout {
                    spacing: 12

                    KavIcon {
                        Layout.alignment: Qt.AlignTop
                        name: "apartment"
                        size: 28
                        color: buildingCard.contentColor
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        KavBodyText {
                            Layout.fillWidth: true
                            text: page.screen.buildingText
                            size: 15
                            weight: page.screen.hasBuilding ? Font.ExtraBold : Font.DemiBold
                            wrapMode: Text.Wrap
                            color: buildingCard.contentColor
                        }
                        KavBodyText {
                            Layout.fillWidth: true
                            visible: page.screen.unitText !== ""
                            text: page.screen.unitText
                            size: 13
                            color: buildingCard.contentColor
                        }
                    }
                }
            }

            BrutalCard {
                id: parcelsCard
                Layout.fillWidth: true
                Layout.topMargin: 12
                visible: page.screen.parcelsLine !== ""
                Accessible.role: Accessible.StaticText
                Accessible.name: page.screen.parcelsLine

                RowLayout {
                    spacing: 12

                    KavIcon {
                        name: "inventory_2"
                        size: 24
                        color: parcelsCard.contentColor
                    }
                    KavBodyText {
                        Layout.fillWidth: true
                        text: page.screen.parcelsLine
                        size: 14
                        weight: Font.Bold
                        wrapMode: Text.Wrap
                        color: parcelsCard.contentColor
                        Accessible.ignored: true
                    }
                }
            }

            KavEyebrowText {
                Layout.topMargin: 24
                visible: page.screen.showSummary
                text: "MI RESUMEN"
            }
            GridLayout {
                id: grid
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 16 + KavMetrics.shadowOffset
                visible: page.screen.showSummary
                columns: 2
                columnSpacing: 10
                rowSpacing: 10

                Repeater {
                    model: page.screen.tiles

                    // Two equal columns; the tiles of a row share its height.
                    delegate: SummaryTileCard {
                        required property summaryTile modelData
                        readonly property real columnWidth: (body.width - grid.columnSpacing) / 2
                        Layout.preferredWidth: columnWidth
                        Layout.minimumWidth: columnWidth
                        Layout.maximumWidth: columnWidth
                        Layout.fillHeight: true
                        tile: modelData
                    }
                }
            }
        }
    }
}
