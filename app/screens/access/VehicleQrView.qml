import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Access

// A vehicle's QR: the image, the plate in upper case, the subtitle when
// there is one, and "Compartir" and "Imprimir" side by side.
ColumnLayout {
    id: root

    property string qrDataUrl
    property string plate
    property string subtitle
    readonly property VehicleQrActions logic: VehicleQrActions {
        qrDataUrl: root.qrDataUrl
        plate: root.plate
        subtitle: root.subtitle
    }

    spacing: KavMetrics.spaceM

    QrImageCard {
        Layout.alignment: Qt.AlignHCenter
        source: root.logic.qrImage
    }
    KavDisplayText {
        Layout.fillWidth: true
        text: root.logic.plateText
        size: 26
        weight: Font.Black
        horizontalAlignment: Text.AlignHCenter
        Accessible.name: text
    }
    KavBodyText {
        Layout.fillWidth: true
        visible: root.subtitle !== ""
        text: root.subtitle
        size: 12
        opacity: 0.6
        horizontalAlignment: Text.AlignHCenter
        Accessible.name: text
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: KavMetrics.spaceM

        BrutalButton {
            Layout.fillWidth: true
            expand: true
            text: "Compartir"
            icon: "share"
            variant: BrutalButtonVariant.Secondary
            onClicked: root.logic.share()
        }
        BrutalButton {
            Layout.fillWidth: true
            expand: true
            text: "Imprimir"
            icon: "print"
            variant: BrutalButtonVariant.Secondary
            onClicked: root.logic.print()
        }
    }
}
