import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console

// "Empresa creada", a dialog: the first administrator's temporary password,
// shown once, selectable for copying; only "Entendido" closes it. Nothing
// keeps the password once it closes.
KavBox {
    id: dialog

    required property string password

    signal closeRequested

    fill: KavTheme.theme.dialogBackground
    implicitWidth: 340
    implicitHeight: content.implicitHeight + 2 * KavMetrics.spaceXl

    ColumnLayout {
        id: content
        x: KavMetrics.spaceXl
        y: KavMetrics.spaceXl
        width: dialog.width - 2 * KavMetrics.spaceXl
        spacing: KavMetrics.spaceL

        KavDisplayText {
            Layout.fillWidth: true
            text: "Empresa creada"
            size: 20
            weight: Font.Black
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        KavBodyText {
            Layout.fillWidth: true
            text: "Contraseña temporal del admin — cópiala ahora, no se volverá a mostrar:"
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        TextEdit {
            Layout.fillWidth: true
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.WrapAnywhere
            text: dialog.password
            font: KavText.display(24, Font.Black)
            color: KavTheme.palette.ink
            selectionColor: KavColors.accent
            selectedTextColor: KavColors.ink
            Accessible.name: text
        }
        BrutalButton {
            Layout.fillWidth: true
            expand: true
            text: "Entendido"
            onClicked: dialog.closeRequested()
        }
    }
}
