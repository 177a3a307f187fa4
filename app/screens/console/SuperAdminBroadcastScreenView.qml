import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console

// The platform broadcast, in the console shell's body: the warning, title
// and message, the result banner and the send button with its confirmation.
Rectangle {
    id: page

    readonly property SuperAdminBroadcastScreen logic: SuperAdminBroadcastScreen {}

    color: KavTheme.palette.background

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: form.implicitHeight + 2 * KavMetrics.pagePadding + Qt.inputMethod.keyboardRectangle.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: form
            x: KavMetrics.pagePadding
            y: KavMetrics.pagePadding
            width: flick.width - 2 * KavMetrics.pagePadding
            spacing: KavMetrics.spaceL

            KavPageHeader {
                Layout.fillWidth: true
                title: "Notificaciones"
                subtitle: "Push a todos los dispositivos de la plataforma"
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: warning.implicitHeight + 2 * KavMetrics.spaceM
                color: "#FEE2E2"
                border.width: 1
                border.color: "#B91C1C"

                RowLayout {
                    id: warning
                    x: KavMetrics.spaceM
                    y: KavMetrics.spaceM
                    width: parent.width - 2 * KavMetrics.spaceM
                    spacing: KavMetrics.spaceS

                    KavIcon {
                        Layout.alignment: Qt.AlignTop
                        name: "warning"
                        size: 20
                        color: "#B91C1C"
                    }
                    KavBodyText {
                        Layout.fillWidth: true
                        text: "Esto llega a todos los usuarios de todas las empresas, no solo una — úsalo para avisos de plataforma (mantenimiento, incidentes)."
                        size: 13
                        color: "#B91C1C"
                        wrapMode: Text.Wrap
                        Accessible.name: text
                    }
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Título"
                required: true

                KavTextField {
                    id: titleField
                    text: page.logic.title
                    onTextChanged: page.logic.title = text
                    readOnly: page.logic.sending
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Mensaje"
                required: true

                KavTextField {
                    id: bodyField
                    lines: 3
                    text: page.logic.body
                    onTextChanged: page.logic.body = text
                    readOnly: page.logic.sending
                }
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: page.logic.hasError
                message: page.logic.error
            }
            Rectangle {
                Layout.fillWidth: true
                visible: page.logic.result !== ""
                implicitHeight: result.implicitHeight + 2 * KavMetrics.spaceM
                color: "#DCFCE7"

                KavBodyText {
                    id: result
                    x: KavMetrics.spaceM
                    y: KavMetrics.spaceM
                    width: parent.width - 2 * KavMetrics.spaceM
                    text: page.logic.result
                    weight: Font.DemiBold
                    color: "#15803D"
                    wrapMode: Text.Wrap
                    Accessible.name: text
                }
            }
            BrutalButton {
                expand: true
                icon: "campaign"
                text: "Enviar a todos los dispositivos"
                variant: BrutalButtonVariant.Danger
                loading: page.logic.sending
                enabled: !page.logic.sending
                onClicked: page.logic.send()
            }
        }
    }

    // The fields' own edits replace their bindings, so a sent message's
    // emptied fields are written back to them.
    Connections {
        target: page.logic
        function onFieldsChanged() {
            titleField.text = page.logic.title
            bodyField.text = page.logic.body
        }
    }

    KavConfirmDialog {
        id: confirm
        title: "¿Enviar a todos los dispositivos?"
        message: page.logic.confirmationText
        confirmText: "Enviar"
        onAccepted: page.logic.confirm()
        onRejected: page.logic.cancel()
    }
    Binding {
        target: confirm
        property: "visible"
        value: page.logic.confirming
    }
}
