import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Community

// A calendar in a dialog: one month at a time with arrows to the previous
// and next one; days outside `from`..`to` cannot be chosen. open() shows the
// month of `current` with that day marked (`from` and `to` are midnights); "Aceptar" reports the marked day
// through `accepted(chosen)`, "Cancelar" or a tap outside changes nothing.
Popup {
    id: root

    property date current: new Date()
    property date from: new Date()
    property date to: new Date(2100, 0, 1)
    property date marked: current
    property int month: current.getMonth()
    property int year: current.getFullYear()

    signal accepted(date chosen)

    modal: true
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: 340
    padding: KavMetrics.cardPadding
    onAboutToShow: {
        marked = current;
        month = current.getMonth();
        year = current.getFullYear();
    }

    background: KavBox {
        fill: KavTheme.theme.dialogBackground
    }

    contentItem: ColumnLayout {
        spacing: KavMetrics.spaceS

        RowLayout {
            Layout.fillWidth: true

            KavIconButton {
                icon: "chevron_left"
                name: "Mes anterior"
                enabled: root.year > root.from.getFullYear() || root.month > root.from.getMonth()
                onClicked: {
                    root.month = root.month === 0 ? 11 : root.month - 1;
                    root.year = root.month === 11 ? root.year - 1 : root.year;
                }
            }
            KavDisplayText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: grid.title
                size: 16
                weight: Font.Bold
                Accessible.name: text
            }
            KavIconButton {
                icon: "chevron_right"
                name: "Mes siguiente"
                enabled: root.year < root.to.getFullYear() || root.month < root.to.getMonth()
                onClicked: {
                    root.month = root.month === 11 ? 0 : root.month + 1;
                    root.year = root.month === 0 ? root.year + 1 : root.year;
                }
            }
        }
        DayOfWeekRow {
            Layout.fillWidth: true
            locale: grid.locale
            // The grid and the row hand their delegates context properties
            // (model.day, model.shortName...); required properties would
            // make them warn in Qt 6.4.
            delegate: KavBodyText {
                text: model.shortName
                size: 12
                weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                opacity: 0.6
            }
        }
        MonthGrid {
            id: grid
            Layout.fillWidth: true
            month: root.month
            year: root.year
            locale: Qt.locale("es_PE")

            delegate: Rectangle {
                id: cell
                readonly property bool selectable: model.month === root.month
                                                   && model.date >= root.from && model.date <= root.to
                readonly property bool current: model.year === root.marked.getFullYear()
                                                && model.month === root.marked.getMonth()
                                                && model.day === root.marked.getDate()
                implicitHeight: 36
                color: cell.current ? KavColors.accent : "transparent"
                border.width: cell.current ? KavMetrics.borderWidth : 0
                border.color: KavTheme.palette.border
                opacity: cell.selectable ? 1 : 0.25
                Accessible.role: Accessible.Button
                Accessible.name: model.day + "/" + (model.month + 1) + "/" + model.year
                Accessible.onPressAction: if (cell.selectable) root.marked = model.date

                TapHandler {
                    enabled: cell.selectable
                    onTapped: root.marked = model.date
                }

                KavBodyText {
                    anchors.centerIn: parent
                    text: model.day
                    size: 14
                    weight: cell.current ? Font.Black : Font.Normal
                    color: cell.current ? KavColors.ink : KavTheme.palette.ink
                    Accessible.ignored: true
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: KavMetrics.spaceS
            spacing: KavMetrics.spaceM

            BrutalButton {
                Layout.fillWidth: true
                text: "Cancelar"
                variant: BrutalButtonVariant.Secondary
                onClicked: root.close()
            }
            BrutalButton {
                Layout.fillWidth: true
                text: "Aceptar"
                onClicked: {
                    root.accepted(root.marked);
                    root.close();
                }
            }
        }
    }
}
