import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Property

// One building's page: the top bar with its name, the tabs "DASHBOARD" and
// "UNIDADES", and the tab's content. Both tabs load when the page opens, so
// switching shows them at once.
Rectangle {
    id: page

    required property string buildingId
    required property string buildingName

    readonly property BuildingDetailScreen logic: BuildingDetailScreen {
        buildingId: page.buildingId
        buildingName: page.buildingName
    }

    color: KavTheme.palette.background

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PageTopBar {
            Layout.fillWidth: true
            title: page.logic.buildingName
            onBack: Navigator.pop()
        }
        KavTabBar {
            Layout.fillWidth: true
            tabs: page.logic.tabs
            currentIndex: page.logic.currentTab
            onTabClicked: index => page.logic.currentTab = index
        }
        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: page.logic.currentTab

            BuildingDashboardView {
                buildingId: page.buildingId
            }
            AdminUnidadesScreenView {
                buildingId: page.buildingId
            }
        }
    }
}
