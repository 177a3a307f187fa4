import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console

// One request trace: title, request line, status and duration, time, user,
// company and the request and response bodies (passwords masked).
KavSheetFrame {
    id: view

    required property auditLog trace

    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceS

            KavDisplayText {
                Layout.fillWidth: true
                text: view.trace.title
                size: 18
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            Repeater {
                model: [view.trace.requestLine, view.trace.statusText, view.trace.timeText, view.trace.userText,
                    view.trace.companyText]

                delegate: KavBodyText {
                    required property string modelData
                    Layout.fillWidth: true
                    text: modelData
                    size: 13
                    wrapMode: Text.WrapAnywhere
                    Accessible.name: text
                }
            }
            TraceBody {
                Layout.fillWidth: true
                Layout.fillHeight: false
                Layout.topMargin: KavMetrics.spaceS
                visible: view.trace.hasRequestBody
                heading: "Payload (solicitud)"
                body: view.trace.requestBodyText
            }
            TraceBody {
                Layout.fillWidth: true
                Layout.fillHeight: false
                Layout.topMargin: KavMetrics.spaceS
                visible: view.trace.hasResponseBody
                heading: "Respuesta"
                body: view.trace.responseBodyText
            }
            Text {
                Layout.fillWidth: true
                Layout.topMargin: KavMetrics.spaceS
                visible: !view.trace.hasRequestBody && !view.trace.hasResponseBody
                text: "Sin payload/respuesta registrados para esta acción (solo se guardan en operaciones de escritura)."
                textFormat: Text.PlainText
                font.family: KavText.body(13).family
                font.pixelSize: 13
                font.italic: true
                color: KavTheme.palette.ink
                opacity: 0.7
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            // Keeps the content at the top when the sheet is taller than it.
            Item {
                Layout.fillHeight: true
            }
        }
    }
}
