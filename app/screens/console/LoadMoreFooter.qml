import QtQuick
import MobileUi
import Kavelo
import Kavelo.Console

// The centred "Cargar más" under a paged list.
Item {
    id: footer

    property bool shown: false

    signal clicked

    implicitHeight: footer.shown ? more.implicitHeight + 2 * KavMetrics.spaceL : 0

    BrutalButton {
        id: more
        anchors.horizontalCenter: parent.horizontalCenter
        y: KavMetrics.spaceL
        visible: footer.shown
        variant: BrutalButtonVariant.Secondary
        text: "Cargar más"
        onClicked: footer.clicked()
    }
}
