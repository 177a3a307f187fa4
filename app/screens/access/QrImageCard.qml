import QtQuick
import MobileUi
import Kavelo
import Kavelo.Access

// A QR image on white inside a bordered square, so that it scans in the
// dark theme too.
Rectangle {
    id: root

    property string source
    property int side: 240

    implicitWidth: side
    implicitHeight: side
    color: KavColors.white
    border.width: KavMetrics.borderWidth
    border.color: KavColors.ink
    Accessible.role: Accessible.Graphic
    Accessible.name: "Código QR"

    Image {
        anchors.fill: parent
        anchors.margins: KavMetrics.spaceS
        source: root.source
        fillMode: Image.PreserveAspectFit
        smooth: false
    }
}
