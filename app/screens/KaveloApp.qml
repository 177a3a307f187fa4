import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import MobileUi
import Kavelo

// The App's window: the offline banner over every page, the page stack whose
// root is the session gate, the sheets and the one message bar. Views reach
// these through the Navigator singleton.
ApplicationWindow {
    id: window

    width: 390
    height: 844
    visible: true
    title: "Kavelo"
    color: KavTheme.palette.background
    locale: Qt.locale(LocaleNotifier.code)

    Binding {
        target: KavTheme
        property: "dark"
        value: ThemeNotifier.isDark
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        OfflineBanner {
            id: banner
            Layout.fillWidth: true
        }
        StackView {
            id: stack
            objectName: "pageStack"
            Layout.fillWidth: true
            Layout.fillHeight: true
            initialItem: SessionGateView {
                id: gateView
            }
        }
    }

    KavMessageBar {
        id: messageBar
        objectName: "messageBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        z: 10
    }

    Component {
        id: sheetHost
        SheetHost {}
    }

    Connections {
        target: Navigator
        function onPushRequested(url, properties) {
            stack.push(url, properties)
        }
        function onPopRequested() {
            stack.pop()
        }
        function onPageRequested(request) {
            const page = stack.push(request.url, request.properties)
            request.attachPage(page)
            request.finished.connect(function() {
                if (stack.currentItem === page)
                    stack.pop()
            })
        }
        function onSheetRequested(request) {
            sheetHost.createObject(window, { request: request, dismissible: request.dismissible })
        }
        function onMessageRequested(text) {
            messageBar.show(text)
        }
    }

    // A new page for the session status drops what was pushed over the old one.
    Connections {
        target: gateView.gate
        function onPageChanged() {
            stack.pop(null)
        }
    }
}
