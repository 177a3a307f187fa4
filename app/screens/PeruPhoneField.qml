import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo

// Peruvian mobile number: a fixed "+51" box followed by a field that keeps
// digits only and refuses an edit that would make them more than nine. `text` is what was typed, without the prefix;
// toPeruPhone gives the stored form. Put it in a KavFormField, which passes
// its label on as the field's accessible name.
RowLayout {
    id: root

    property alias text: field.text
    property string formLabel
    property int enterKeyType: Qt.EnterKeyDefault

    signal submitted

    function focusEditor() {
        field.focusEditor()
    }

    spacing: 8

    Rectangle {
        Layout.preferredWidth: 56
        Layout.preferredHeight: 48
        Layout.fillHeight: true
        color: KavTheme.palette.surfaceMuted
        border.width: KavMetrics.borderWidth
        border.color: KavTheme.palette.border

        KavBodyText {
            anchors.centerIn: parent
            text: "+51"
            weight: Font.Bold
            color: Qt.rgba(KavTheme.palette.ink.r, KavTheme.palette.ink.g, KavTheme.palette.ink.b, 0.6)
            Accessible.ignored: true
        }
    }

    KavTextField {
        id: field
        objectName: "phoneField"
        Layout.fillWidth: true
        placeholderText: "987654321"
        inputMethodHints: Qt.ImhDialableCharactersOnly
        enterKeyType: root.enterKeyType
        autocorrect: false
        // Keeps the digits and refuses a tenth. No maximumLength: it would cut
        // a pasted "987 654 321" before the blanks are dropped.
        validator: PeruPhoneValidator {}
        formLabel: root.formLabel
        onSubmitted: root.submitted()
    }
}
