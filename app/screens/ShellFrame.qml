import QtQuick
import MobileUi
import Kavelo

// The frame of an administrator's shell: the top bar with the current
// item's title, the current item's page in `body`, and the navigation. On a
// phone the bar's menu button asks for the drawer (`menuRequested`); on a
// wide window the navigation (`navigation`, a panel) stands at the left for
// good and the menu button goes. A page that names the views of its detail
// sheets (`detailViews`, view names) shows the opened detail beside its
// list where the page is wide enough (DetailPane).
Rectangle {
    id: frame

    property string title
    property Component navigation
    readonly property alias body: body
    readonly property bool wide: KavLayout.isWide(width)

    signal menuRequested

    color: KavTheme.palette.background

    Loader {
        id: sideNavigation
        objectName: "sideNavigation"
        active: frame.wide
        visible: active
        width: active ? KavLayout.sideNavigationWidth : 0
        height: parent.height
        sourceComponent: Rectangle {
            color: KavTheme.theme.drawerBackground

            Loader {
                anchors.fill: parent
                anchors.rightMargin: KavMetrics.borderWidth
                sourceComponent: frame.navigation
            }
            Rectangle {
                anchors.right: parent.right
                width: KavMetrics.borderWidth
                height: parent.height
                color: KavTheme.palette.border
            }
        }
    }
    PageTopBar {
        id: bar
        x: sideNavigation.width
        width: parent.width - x
        title: frame.title
        canGoBack: !frame.wide
        leadingIcon: "menu"
        leadingName: "Menú"
        onBack: frame.menuRequested()
    }
    KavTwoPane {
        id: panes
        anchors.top: bar.bottom
        anchors.left: sideNavigation.right
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        detailWanted: detail.views.length > 0

        list: Loader {
            id: body
            objectName: "shellBody"
            anchors.fill: parent
        }
        detail: DetailPane {
            id: detail
            anchors.fill: parent
            views: body.item && body.item.detailViews !== undefined ? body.item.detailViews : []
            active: panes.split
        }
    }
}
