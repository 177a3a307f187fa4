import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.People

// "Credenciales generadas": the new resident's e-mail and temporary
// password, shown once, selectable for copying. Nothing keeps them once it
// closes.
KavSheetFrame {
    id: dialog

    required property string email
    required property string password

    implicitWidth: 390
    title: "Credenciales generadas"
    closable: false

    ColumnLayout {
        spacing: KavMetrics.spaceL

        KavBodyText {
            Layout.fillWidth: true
            text: "Comparte esto con el residente (solo se muestra una vez):"
            wrapMode: Text.Wrap
        }
        KavBox {
            Layout.fillWidth: true
            implicitHeight: lines.implicitHeight + 2 * KavMetrics.cardPadding
            fill: KavTheme.palette.surfaceMuted

            ColumnLayout {
                id: lines
                anchors.fill: parent
                anchors.margins: KavMetrics.cardPadding
                spacing: KavMetrics.spaceS

                TextEdit {
                    Layout.fillWidth: true
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAnywhere
                    textFormat: TextEdit.PlainText
                    text: "Email: " + dialog.email
                    font: KavText.body(14, Font.DemiBold)
                    color: KavTheme.palette.ink
                    selectionColor: KavColors.accent
                    selectedTextColor: KavColors.ink
                    Accessible.name: text
                }
                TextEdit {
                    Layout.fillWidth: true
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAnywhere
                    textFormat: TextEdit.PlainText
                    text: "Contraseña: " + dialog.password
                    font: KavText.body(14, Font.DemiBold)
                    color: KavTheme.palette.ink
                    selectionColor: KavColors.accent
                    selectedTextColor: KavColors.ink
                    Accessible.name: text
                }
            }
        }
        BrutalButton {
            Layout.fillWidth: true
            expand: true
            text: "Cerrar"
            onClicked: dialog.closeRequested()
        }
        // Keeps the content at the top when the frame is taller than it.
        Item {
            Layout.fillHeight: true
        }
    }
}
