import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console

// A release: the dark header with its version, date and summary, then one
// row per change with its icon, title, tag and detail.
KavBox {
    id: card

    required property changelogRelease entry

    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: head.implicitHeight + 2 * KavMetrics.cardPadding
            color: "#0A0A0A"

            ColumnLayout {
                id: head
                x: KavMetrics.cardPadding
                y: KavMetrics.cardPadding
                width: parent.width - 2 * KavMetrics.cardPadding
                spacing: KavMetrics.spaceS

                RowLayout {
                    spacing: KavMetrics.spaceM

                    Rectangle {
                        implicitWidth: 36
                        implicitHeight: 36
                        color: KavColors.accent

                        KavIcon {
                            anchors.centerIn: parent
                            name: "auto_awesome"
                            size: 20
                            color: KavColors.ink
                        }
                    }
                    ColumnLayout {
                        spacing: 0

                        KavDisplayText {
                            text: card.entry.versionText
                            size: 20
                            color: KavColors.white
                            Accessible.name: text
                        }
                        KavBodyText {
                            text: card.entry.date
                            size: 12
                            color: Qt.rgba(1, 1, 1, 0.5)
                            Accessible.name: text
                        }
                    }
                }
                KavBodyText {
                    Layout.fillWidth: true
                    text: card.entry.summary
                    size: 13
                    color: Qt.rgba(1, 1, 1, 0.75)
                    wrapMode: Text.Wrap
                    Accessible.name: text
                }
            }
        }
        Repeater {
            model: card.entry.changes

            delegate: RowLayout {
                required property changelogChange modelData
                Layout.fillWidth: true
                Layout.margins: KavMetrics.cardPadding
                Layout.bottomMargin: 0
                spacing: KavMetrics.spaceM

                Rectangle {
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: 32
                    implicitHeight: 32
                    color: KavTheme.palette.surfaceMuted
                    border.width: 1
                    border.color: KavTheme.palette.border

                    KavIcon {
                        anchors.centerIn: parent
                        name: modelData.icon
                        size: 18
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Flow {
                        Layout.fillWidth: true
                        spacing: KavMetrics.spaceS

                        KavBodyText {
                            text: modelData.title
                            weight: Font.Bold
                            Accessible.name: text
                        }
                        Rectangle {
                            implicitWidth: tag.implicitWidth + 10
                            implicitHeight: tag.implicitHeight + 4
                            color: "transparent"
                            border.width: 1
                            border.color: KavTheme.palette.border

                            KavBodyText {
                                id: tag
                                anchors.centerIn: parent
                                text: modelData.tag
                                size: 10
                                weight: Font.Bold
                                Accessible.name: text
                            }
                        }
                    }
                    KavBodyText {
                        Layout.fillWidth: true
                        text: modelData.detail
                        size: 13
                        opacity: 0.6
                        wrapMode: Text.Wrap
                        Accessible.name: text
                    }
                }
            }
        }
        Item {
            implicitHeight: KavMetrics.cardPadding
        }
    }
}
