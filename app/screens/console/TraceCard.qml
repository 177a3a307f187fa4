import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console

// A request trace: its method, the description (or path), status, duration
// and time, and a chevron.
BrutalCard {
    id: card

    required property auditLog trace

    clickable: true
    Accessible.name: card.trace.title

    RowLayout {
        spacing: KavMetrics.spaceM

        MethodBox {
            method: card.trace.method
            tint: card.trace.methodColor
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            KavBodyText {
                Layout.fillWidth: true
                text: card.trace.title
                weight: Font.Bold
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.ignored: true
            }
            KavBodyText {
                Layout.fillWidth: true
                text: card.trace.summaryText
                size: 12
                opacity: 0.6
                Accessible.name: text
            }
        }
        KavIcon {
            name: "chevron_right"
            size: 22
            opacity: 0.5
        }
    }
}
