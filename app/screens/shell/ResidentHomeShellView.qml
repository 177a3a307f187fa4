import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Shell

// The residents' home: the top bar with the selected tab's label, its page,
// and the bottom bar with the main tabs and "Más".
Rectangle {
    id: page

    readonly property ResidentHomeShell shell: ResidentHomeShell {}
    readonly property alias body: body

    color: KavTheme.palette.background

    PageTopBar {
        id: bar
        width: parent.width
        title: page.shell.title
        canGoBack: false
    }
    Loader {
        id: body
        objectName: "shellBody"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: tabBar.top
    }
    Rectangle {
        id: tabBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        implicitHeight: 64
        color: KavTheme.theme.navigationBackground

        Rectangle {
            width: parent.width
            height: 2
            color: KavColors.accent
        }
        RowLayout {
            anchors.fill: parent
            anchors.topMargin: 2
            spacing: 0

            Repeater {
                model: page.shell.tabs
                delegate: Item {
                    id: tab

                    required property shellTab modelData
                    required property int index

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Accessible.role: Accessible.PageTab
                    Accessible.name: tab.modelData.label
                    Accessible.selected: tab.modelData.selected
                    Accessible.onPressAction: page.shell.select(tab.index)

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: page.shell.select(tab.index)
                    }
                    ColumnLayout {
                        anchors.centerIn: parent
                        spacing: 2

                        KavIcon {
                            Layout.alignment: Qt.AlignHCenter
                            name: tab.modelData.icon
                            size: 24
                            color: tab.modelData.selected ? KavTheme.theme.navigationSelected
                                                          : KavTheme.theme.navigationUnselected
                        }
                        KavBodyText {
                            Layout.alignment: Qt.AlignHCenter
                            text: tab.modelData.label
                            size: tab.modelData.selected ? 14 : 12
                            weight: tab.modelData.selected ? Font.ExtraBold : Font.Medium
                            color: tab.modelData.selected ? KavTheme.theme.navigationSelected
                                                          : KavTheme.theme.navigationUnselected
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }

    Connections {
        target: page.shell
        function onBodyChanged() {
            body.setSource(page.shell.bodyUrl, page.shell.bodyProperties)
        }
    }
    Component.onCompleted: {
        body.setSource(page.shell.bodyUrl, page.shell.bodyProperties)
        Qt.callLater(page.shell.start)
    }
}
