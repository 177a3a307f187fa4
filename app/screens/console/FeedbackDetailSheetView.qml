import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console

// A feedback report in full, with its reporter and the status chips.
KavSheetFrame {
    id: view

    required property feedbackItem item
    readonly property FeedbackDetailSheet logic: FeedbackDetailSheet {
        item: view.item
    }

    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceM

            RowLayout {
                spacing: KavMetrics.spaceS

                StatusBadge {
                    text: view.item.typeLabel
                    variant: view.item.typeVariant
                }
                StatusBadge {
                    text: view.item.statusLabel
                    variant: view.item.statusVariant
                }
            }
            KavDisplayText {
                Layout.fillWidth: true
                text: view.item.title
                size: 20
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            KavBodyText {
                Layout.fillWidth: true
                text: view.item.description
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            KavBodyText {
                Layout.fillWidth: true
                visible: view.item.reporterText !== ""
                text: view.item.reporterText
                size: 12
                opacity: 0.6
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            KavEyebrowText {
                Layout.topMargin: KavMetrics.spaceS
                text: "CAMBIAR ESTADO"
            }
            ConsoleChipRow {
                Layout.fillWidth: true
                chips: view.logic.statusChips
                onChosen: code => view.logic.setStatus(code)
            }
        }
    }
}
