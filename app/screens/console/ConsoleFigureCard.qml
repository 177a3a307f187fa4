import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console

// A figure of the console's grids: the number large, the label small and an
// optional caption, dark text on the card's fixed pale fill.
KavBox {
    id: card

    required property consoleFigure figure

    implicitHeight: column.implicitHeight + 2 * KavMetrics.cardPadding
    fill: card.figure.fill

    Accessible.role: Accessible.StaticText
    Accessible.name: card.figure.label + ": " + card.figure.value

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: KavMetrics.cardPadding
        spacing: 2

        KavDisplayText {
            Layout.fillWidth: true
            text: card.figure.value
            size: 28
            weight: Font.Black
            color: card.figure.valueColor
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        KavBodyText {
            Layout.fillWidth: true
            text: card.figure.label
            size: 12
            weight: Font.Bold
            color: KavColors.ink
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
        KavBodyText {
            Layout.fillWidth: true
            visible: card.figure.caption !== ""
            text: card.figure.caption
            size: 11
            color: Qt.rgba(0.04, 0.04, 0.04, 0.6)
            Accessible.ignored: true
        }
    }
}
