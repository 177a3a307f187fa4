pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// Two wheels, hours (00–23) and minutes (00–59), in a dialog. open() presets
// them to `hour` and `minute`; "Aceptar" reports the choice through
// `accepted(hour, minute)`, "Cancelar" or a tap outside changes nothing.
Popup {
    id: root

    property string title
    property int hour: 0
    property int minute: 0

    signal accepted(int hour, int minute)

    modal: true
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: 300
    padding: KavMetrics.cardPadding
    onAboutToShow: {
        hours.currentIndex = hour;
        minutes.currentIndex = minute;
    }

    background: KavBox {
        fill: KavTheme.theme.dialogBackground
    }

    component Wheel: Tumbler {
        id: wheel
        required property string name
        Layout.fillWidth: true
        Layout.preferredHeight: 180
        visibleItemCount: 5
        Accessible.name: name
        delegate: Component {
            KavDisplayText {
                required property int index
                text: (index < 10 ? "0" : "") + index
                size: 22
                weight: index === wheel.currentIndex ? Font.Black : Font.Normal
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: index === wheel.currentIndex ? 1 : 0.4
            }
        }
    }

    contentItem: ColumnLayout {
        spacing: KavMetrics.spaceM

        KavDisplayText {
            Layout.fillWidth: true
            text: root.title
            size: 16
            weight: Font.Bold
            Accessible.name: text
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceS

            Wheel {
                id: hours
                name: "Hora"
                model: 24
            }
            KavDisplayText {
                text: ":"
                size: 22
                weight: Font.Black
            }
            Wheel {
                id: minutes
                name: "Minutos"
                model: 60
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceM

            BrutalButton {
                Layout.fillWidth: true
                text: "Cancelar"
                variant: BrutalButtonVariant.Secondary
                onClicked: root.close()
            }
            BrutalButton {
                Layout.fillWidth: true
                text: "Aceptar"
                onClicked: {
                    root.accepted(hours.currentIndex, minutes.currentIndex);
                    root.close();
                }
            }
        }
    }
}
