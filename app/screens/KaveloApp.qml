import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo

// The App's window: the offline banner over every page, the page stack whose
// root is the session gate, the sheets and the one message bar. Views reach
// these through the Navigator singleton.
//
// The window starts with the gate alone: the page stack (PageStack.qml) is
// created at the first push, with the gate as its root, and the sheet host
// (SheetHost.qml) at the first sheet, so the first page needs no Controls.
//
// The window opens phone-sized and can be resized; from KavLayout's tablet
// width the pages take their wide layouts. Its size and place are kept
// between runs (WindowPlacement).
Window {
    id: window

    width: 390
    height: 844
    minimumWidth: KavLayout.minimumWindowWidth
    minimumHeight: KavLayout.minimumWindowHeight
    visible: true
    title: "Kavelo"
    color: KavTheme.palette.background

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
        Item {
            id: pages
            Layout.fillWidth: true
            Layout.fillHeight: true

            SessionGateView {
                id: gateView
                width: pages.width
                height: pages.height
            }
            Loader {
                id: stack
                anchors.fill: parent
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

    // The page stack, created at the first push.
    function pages() {
        if (stack.status === Loader.Null)
            stack.setSource("PageStack.qml", { initialItem: gateView })
        return stack.item
    }

    Connections {
        target: Navigator
        function onPushRequested(url, properties) {
            window.pages().push(url, properties)
        }
        function onPopRequested() {
            if (stack.item)
                stack.item.pop()
        }
        function onPageRequested(request) {
            const stackView = window.pages()
            const page = stackView.push(request.url, request.properties)
            request.attachPage(page)
            request.finished.connect(function() {
                if (stackView.currentItem === page)
                    stackView.pop()
            })
        }
        function onSheetRequested(request) {
            Qt.createComponent("SheetHost.qml").createObject(window, { request: request, dismissible: request.dismissible })
        }
        function onMessageRequested(text) {
            messageBar.show(text)
        }
    }

    // A new page for the session status drops what was pushed over the old one.
    Connections {
        target: gateView.gate
        function onPageChanged() {
            if (stack.item)
                stack.item.pop(null)
        }
    }
}
