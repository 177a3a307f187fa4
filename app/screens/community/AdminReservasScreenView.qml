import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// The building's bookings in the admin shell: the tabs "RESERVAS" and
// "ÁREAS COMUNES" over their pages. The areas page is built (and loads) the
// first time its tab is shown.
Rectangle {
    id: page

    required property string buildingId
    readonly property AdminReservasScreen logic: AdminReservasScreen {
        buildingId: page.buildingId
    }

    color: KavTheme.palette.background

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        KavTabBar {
            Layout.fillWidth: true
            tabs: page.logic.tabs
            currentIndex: page.logic.currentTab
            onTabClicked: index => page.logic.selectTab(index)
        }
        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: page.logic.currentTab

            BookingsTabView {
                buildingId: page.buildingId
            }
            Loader {
                active: page.logic.areasShown
                sourceComponent: AreasTabView {
                    buildingId: page.buildingId
                }
            }
        }
    }
}
