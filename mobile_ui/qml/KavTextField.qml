import QtQuick
import QtQuick.Layouts
import MobileUi

// The kit's text input: surface fill, a square 2-px border that keeps its
// colour in every state, content padding 14, body 14 semi-bold text.
// `hidden` shows "•" per character and forces one line; `lines` above 1 makes
// a multi-line input. Put it in a KavFormField, which gives it its label as
// accessible name (`formLabel`): single- or multi-line, a screen reader finds
// it as editable text with that name. The text stays inside the field (a long
// line scrolls within it). A focus scope: a page with several fields focuses
// none of them until the user (or focusEditor()) does.
FocusScope {
    id: root

    property string text
    property string placeholderText
    property bool hidden: false
    property int inputMethodHints: Qt.ImhNone // keyboard kind
    property int enterKeyType: Qt.EnterKeyDefault // keyboard action
    property string leadingIcon // Material icon name
    property alias trailing: trailingSlot.data
    property bool autocorrect: true
    property int lines: 1
    property var validator: null // input filter, single-line only
    property int maximumLength: 32767
    property bool readOnly: false
    property string formLabel
    // A page's search field: the find key (Ctrl+F) focuses it while it shows.
    property bool searchField: false

    readonly property bool multiLine: lines > 1 && !hidden
    // The active editor: a TextInput, or a TextEdit for several lines (built
    // only for a multi-line field).
    readonly property Item editor: multiLine ? multiLineEditor.item : singleLineEditor
    readonly property int effectiveInputMethodHints: KavInputHints.effective(inputMethodHints, hidden, autocorrect,
                                                                             multiLine)
    readonly property color inkColor: KavTheme.palette.ink
    readonly property color hintColor: Qt.rgba(inkColor.r, inkColor.g, inkColor.b, 0.3)
    readonly property font textFont: KavText.body(14, Font.DemiBold)
    readonly property string accessibleName: formLabel !== "" ? formLabel : placeholderText
    readonly property int leftTextPadding: leadingIcon !== "" ? 10 : KavMetrics.fieldPadding

    signal submitted

    function focusEditor() {
        editor.forceActiveFocus()
    }

    Shortcut {
        enabled: root.searchField && root.visible
        sequences: [StandardKey.Find]
        onActivated: root.focusEditor()
    }

    implicitWidth: 240
    implicitHeight: Math.max(row.implicitHeight + 2 * KavMetrics.borderWidth, 48)

    Rectangle {
        anchors.fill: parent
        color: KavTheme.palette.surface
        border.width: KavMetrics.borderWidth
        border.color: KavTheme.palette.border
    }

    FontMetrics {
        id: metrics
        font: root.textFont
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: KavMetrics.borderWidth
        spacing: 0

        KavIcon {
            Layout.leftMargin: KavMetrics.fieldPadding
            Layout.alignment: root.multiLine ? Qt.AlignTop : Qt.AlignVCenter
            Layout.topMargin: root.multiLine ? KavMetrics.fieldPadding : 0
            visible: root.leadingIcon !== ""
            name: root.leadingIcon
            size: 20
            color: root.inkColor
            opacity: 0.6
        }
        TextInput {
            id: singleLineEditor
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !root.multiLine
            focus: !root.multiLine
            activeFocusOnTab: true
            text: root.text
            // Only a real edit writes back: an equal write would drop a binding
            // the owner set on `text`.
            onTextChanged: if (root.text !== text) root.text = text
            onAccepted: root.submitted()
            // The echo mode also marks the field as a password edit for
            // assistive technology; setting Accessible.passwordEdit here
            // as well would clear its accessible name.
            echoMode: root.hidden ? TextInput.Password : TextInput.Normal
            passwordCharacter: "•"
            passwordMaskDelay: 0
            inputMethodHints: root.effectiveInputMethodHints
            EnterKey.type: root.enterKeyType
            validator: root.validator
            maximumLength: root.maximumLength
            readOnly: root.readOnly
            font: root.textFont
            color: root.inkColor
            selectionColor: KavColors.accent
            selectedTextColor: KavColors.ink
            cursorDelegate: KavCursor {}
            leftPadding: root.leftTextPadding
            rightPadding: KavMetrics.fieldPadding
            topPadding: KavMetrics.fieldPadding
            bottomPadding: KavMetrics.fieldPadding
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            Accessible.name: root.accessibleName
            Accessible.description: root.placeholderText

            Text {
                // placeholder
                x: singleLineEditor.leftPadding
                y: singleLineEditor.topPadding
                width: singleLineEditor.width - (singleLineEditor.leftPadding + singleLineEditor.rightPadding)
                height: singleLineEditor.height - (singleLineEditor.topPadding + singleLineEditor.bottomPadding)
                visible: singleLineEditor.length === 0 && singleLineEditor.preeditText === ""
                         && (!singleLineEditor.activeFocus || singleLineEditor.horizontalAlignment !== Qt.AlignHCenter)
                text: root.placeholderText
                textFormat: Text.PlainText
                font: singleLineEditor.font
                color: root.hintColor
                verticalAlignment: singleLineEditor.verticalAlignment
                elide: Text.ElideRight
            }
        }
        Loader {
            id: multiLineEditor
            Layout.fillWidth: true
            Layout.fillHeight: true
            // As high as its lines ask, or as its text needs.
            Layout.preferredHeight: item ? Math.max(item.contentHeight, root.lines * metrics.lineSpacing)
                                           + item.topPadding + item.bottomPadding
                                         : 0
            active: root.multiLine
            visible: active
            focus: active
            sourceComponent: TextEdit {
                id: area
                focus: true
                activeFocusOnTab: true
                text: root.text
                // Only a real edit writes back (see above).
                onTextChanged: if (root.text !== text) root.text = text
                inputMethodHints: root.effectiveInputMethodHints
                EnterKey.type: root.enterKeyType
                readOnly: root.readOnly
                wrapMode: TextEdit.Wrap
                font: root.textFont
                color: root.inkColor
                selectionColor: KavColors.accent
                selectedTextColor: KavColors.ink
                cursorDelegate: KavCursor {}
                leftPadding: root.leftTextPadding
                rightPadding: KavMetrics.fieldPadding
                topPadding: KavMetrics.fieldPadding
                bottomPadding: KavMetrics.fieldPadding
                clip: true
                Accessible.role: Accessible.EditableText
                Accessible.multiLine: true
                Accessible.readOnly: root.readOnly
                Accessible.name: root.accessibleName
                Accessible.description: root.placeholderText

                Text {
                    // placeholder
                    x: area.leftPadding
                    y: area.topPadding
                    width: area.width - (area.leftPadding + area.rightPadding)
                    height: area.height - (area.topPadding + area.bottomPadding)
                    visible: area.length === 0 && area.preeditText === ""
                             && (!area.activeFocus || area.horizontalAlignment !== Qt.AlignHCenter)
                    text: root.placeholderText
                    textFormat: Text.PlainText
                    font: area.font
                    color: root.hintColor
                    verticalAlignment: area.verticalAlignment
                    elide: Text.ElideRight
                }
            }
        }
        Item {
            id: trailingSlot
            Layout.rightMargin: visible ? 4 : 0
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
            visible: children.length > 0
        }
    }
}
