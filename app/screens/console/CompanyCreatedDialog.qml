import QtQuick
import QtQuick.Layouts
import MobileUi

// "Empresa creada": the first administrator's temporary password, shown
// once, selectable for copying; only "Entendido" closes it. Nothing keeps
// the password once it closes.
KavSheetFrame {
    id: dialog

    required property string password

    implicitWidth: 390
    title: "Empresa creada"
    closable: false

    ColumnLayout {
        spacing: KavMetrics.spaceL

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
        Item {
            Layout.fillHeight: true
        }
    }
}
