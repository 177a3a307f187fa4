import QtQuick
import QtQuick.Controls.Basic
import Kavelo

// Peruvian mobile number: a fixed "+51" box followed by a field that keeps
// digits only, nine at most. The text is what was typed, without the prefix;
// toPeruPhone gives the stored form.
Item {
    id: root

    property alias text: input.text
    // The label of the surrounding form field, for screen readers.
    property string accessibleName: "Celular"

    // Palette colours (light by default).
    property color surface: "#FFFFFF"
    property color surfaceMuted: "#F5F5F0"
    property color border: "#0A0A0A"
    property color ink: "#0A0A0A"

    implicitWidth: 320
    implicitHeight: 48

    Rectangle {
        id: prefixBox
        width: 56
        height: 48
        color: root.surfaceMuted
        border.width: 2
        border.color: root.border

        Text {
            anchors.centerIn: parent
            text: "+51"
            font.pixelSize: 14
            font.weight: Font.Bold
            color: Qt.rgba(root.ink.r, root.ink.g, root.ink.b, 0.6)
            Accessible.ignored: true
        }
    }

    TextField {
        id: input
        objectName: "phoneInput"
        anchors.left: prefixBox.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        height: 48
        padding: 14
        placeholderText: "987654321"
        placeholderTextColor: Qt.rgba(root.ink.r, root.ink.g, root.ink.b, 0.3)
        color: root.ink
        font.pixelSize: 14
        font.weight: Font.DemiBold
        inputMethodHints: Qt.ImhDialableCharactersOnly | Qt.ImhNoPredictiveText
        // The validator keeps the digits and cuts to nine; a maximumLength
        // would cut a pasted "987 654 321" before the blanks are dropped.
        validator: PeruPhoneValidator {}
        background: Rectangle {
            color: root.surface
            border.width: 2
            border.color: root.border
        }
        Accessible.name: root.accessibleName
    }
}
