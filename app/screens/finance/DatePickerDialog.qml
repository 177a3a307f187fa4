import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// A month calendar in a small dialog: it opens on today's month, moves a
// month at a time between `from` and `to`, and a tap on a day of that range
// closes it with picked(date).
T.Popup {
    id: root

    property date from: new Date(2020, 0, 1)
    property date to: new Date(2100, 0, 1)
    property int shownMonth: new Date().getMonth()
    property int shownYear: new Date().getFullYear()
    readonly property int shownIndex: shownYear * 12 + shownMonth
    readonly property int fromIndex: from.getFullYear() * 12 + from.getMonth()
    readonly property int toIndex: to.getFullYear() * 12 + to.getMonth()
    readonly property var spanish: Qt.locale("es_PE")

    // The calendar fields of the chosen day (month 1–12).
    signal picked(int year, int month, int day)

    function showToday() {
        const today = new Date()
        shownMonth = today.getMonth()
        shownYear = today.getFullYear()
        open()
    }
    function moveBy(months) {
        const index = Math.max(fromIndex, Math.min(toIndex, shownIndex + months))
        shownYear = Math.floor(index / 12)
        shownMonth = index % 12
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 2 * KavMetrics.spaceXl : 340, 360)
    modal: true
    focus: true
    padding: KavMetrics.spaceL
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    implicitHeight: contentHeight + topPadding + bottomPadding

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.5)
    }

    background: KavBox {
        fill: KavTheme.theme.dialogBackground
        borderColor: KavTheme.palette.border
        shadowColor: KavTheme.palette.shadow
    }

    contentItem: ColumnLayout {
        spacing: KavMetrics.spaceS

        RowLayout {
            Layout.fillWidth: true

            KavIconButton {
                icon: "chevron_left"
                name: "Mes anterior"
                enabled: root.shownIndex > root.fromIndex
                opacity: enabled ? 1 : 0.3
                onClicked: root.moveBy(-1)
            }
            KavDisplayText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.spanish.standaloneMonthName(root.shownMonth) + " " + root.shownYear
                size: 16
                weight: Font.Bold
                Accessible.name: text
            }
            KavIconButton {
                icon: "chevron_right"
                name: "Mes siguiente"
                enabled: root.shownIndex < root.toIndex
                opacity: enabled ? 1 : 0.3
                onClicked: root.moveBy(1)
            }
        }
        DayOfWeekRow {
            Layout.fillWidth: true
            locale: root.spanish
            delegate: KavBodyText {
                required property string shortName
                text: shortName
                size: 12
                opacity: 0.6
                horizontalAlignment: Text.AlignHCenter
            }
        }
        MonthGrid {
            id: grid
            Layout.fillWidth: true
            month: root.shownMonth
            year: root.shownYear
            locale: root.spanish

            delegate: Item {
                id: cell
                required property date date
                required property int day
                required property int month
                required property int year
                readonly property int dayIndex: year * 10000 + month * 100 + day
                readonly property bool inRange: dayIndex >= root.from.getFullYear() * 10000 + root.from.getMonth() * 100 + root.from.getDate()
                                                && dayIndex <= root.to.getFullYear() * 10000 + root.to.getMonth() * 100 + root.to.getDate()
                implicitWidth: 40
                implicitHeight: 36
                opacity: month === grid.month && inRange ? 1 : 0.25

                KavBodyText {
                    anchors.centerIn: parent
                    text: cell.day
                    size: 14
                    weight: Font.DemiBold
                }
                Accessible.role: Accessible.Button
                Accessible.name: cell.day + " de " + root.spanish.standaloneMonthName(cell.month) + " " + cell.year

                TapHandler {
                    enabled: cell.inRange
                    onTapped: {
                        root.picked(cell.year, cell.month + 1, cell.day)
                        root.close()
                    }
                }
            }
        }
    }
}
