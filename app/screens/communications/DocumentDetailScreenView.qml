import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Communications

// One document: a top bar with its title over the body, loaded once and
// drawn in a scrolling area with a 20-px margin.
Rectangle {
    id: page

    required property string documentId
    required property string title

    readonly property DocumentDetailScreen logic: DocumentDetailScreen {
        documentId: page.documentId
        Component.onCompleted: load()
    }

    color: KavTheme.palette.background

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PageTopBar {
            Layout.fillWidth: true
            title: page.title
            onBack: Navigator.pop()
        }
        KavScreenScaffold {
            Layout.fillWidth: true
            Layout.fillHeight: true
            logic: page.logic
            retryable: false

            Flickable {
                id: scroller
                clip: true
                contentWidth: width
                contentHeight: body.implicitHeight + 2 * 20
                boundsBehavior: Flickable.StopAtBounds

                MarkdownBodyView {
                    id: body
                    x: 20
                    y: 20
                    width: scroller.width - 40
                    text: page.logic.content
                }
            }
        }
    }
}
