pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Property

// The "DASHBOARD" tab: the building's four counters in a two-column grid.
Item {
    id: page

    required property string buildingId

    readonly property BuildingDashboard logic: BuildingDashboard {
        buildingId: page.buildingId
        Component.onCompleted: load()
    }

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        loadingText: "Cargando dashboard..."

        Flickable {
            contentHeight: grid.implicitHeight + 2 * KavMetrics.pagePadding
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            GridLayout {
                id: grid
                readonly property real cardWidth: (width - columnSpacing) / 2

                x: KavMetrics.pagePadding
                y: KavMetrics.pagePadding
                width: parent.width - 2 * KavMetrics.pagePadding
                columns: 2
                columnSpacing: 12
                rowSpacing: 12

                Repeater {
                    model: page.logic.cards

                    delegate: BuildingStatTile {
                        required property buildingStatCard modelData
                        Layout.preferredWidth: grid.cardWidth
                        Layout.preferredHeight: grid.cardWidth / 1.4
                        card: modelData
                    }
                }
            }
        }
    }
}
