import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Help

// One release of "Novedades": a header (sparkle square, version, date,
// arrow) with the summary under it; tapping the header shows or hides the
// list of changes. The featured (first) release has a black header and
// starts open.
Item {
    id: card

    required property changelogRelease entry
    property bool featured: false
    property bool expanded: featured
    readonly property color headerInk: featured ? "#FFFFFF" : KavTheme.palette.ink

    implicitHeight: box.height + KavMetrics.shadowOffset

    KavBox {
        id: box
        width: parent.width
        height: column.implicitHeight + 2 * borderWidth
        borderWidth: 1
        borderColor: KavColors.ink
        shadowColor: KavColors.ink

        ColumnLayout {
            id: column
            x: box.borderWidth
            y: box.borderWidth
            width: box.width - 2 * box.borderWidth
            spacing: 0

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: header.implicitHeight + 2 * KavMetrics.cardPadding
                color: card.featured ? KavColors.ink : "transparent"
                Accessible.role: Accessible.Button
                Accessible.name: "v" + card.entry.version
                Accessible.onPressAction: card.expanded = !card.expanded
                activeFocusOnTab: true
                Keys.onSpacePressed: card.expanded = !card.expanded
                Keys.onReturnPressed: card.expanded = !card.expanded
                Keys.onEnterPressed: card.expanded = !card.expanded

                ColumnLayout {
                    id: header
                    x: KavMetrics.cardPadding
                    y: KavMetrics.cardPadding
                    width: parent.width - 2 * KavMetrics.cardPadding
                    spacing: KavMetrics.spaceS

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: KavMetrics.spaceS

                        Rectangle {
                            implicitWidth: 32
                            implicitHeight: 32
                            color: KavColors.accent
                            border.width: 1
                            border.color: KavColors.ink

                            KavIcon {
                                anchors.centerIn: parent
                                name: "auto_awesome"
                                size: 18
                                color: KavColors.ink
                            }
                        }
                        KavDisplayText {
                            text: "v" + card.entry.version
                            size: 20
                            weight: Font.Black
                            color: card.featured ? KavColors.accent : card.headerInk
                        }
                        KavBodyText {
                            Layout.fillWidth: true
                            text: card.entry.dateText
                            size: 12
                            color: card.headerInk
                            opacity: 0.7
                            elide: Text.ElideRight
                        }
                        KavIcon {
                            name: card.expanded ? "expand_less" : "expand_more"
                            color: card.headerInk
                        }
                    }
                    KavBodyText {
                        Layout.fillWidth: true
                        visible: card.entry.summary !== ""
                        text: card.entry.summary
                        size: 13
                        color: card.headerInk
                        wrapMode: Text.Wrap
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: card.expanded = !card.expanded
                }
                KavFocusMark {}
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.margins: KavMetrics.cardPadding
                visible: card.expanded && card.entry.changes.length > 0
                spacing: KavMetrics.spaceM

                Repeater {
                    model: card.entry.changes

                    RowLayout {
                        id: row
                        required property changelogChange modelData
                        Layout.fillWidth: true
                        spacing: KavMetrics.spaceS

                        Rectangle {
                            Layout.alignment: Qt.AlignTop
                            implicitWidth: badge.implicitWidth + 12
                            implicitHeight: badge.implicitHeight + 6
                            color: row.modelData.isFeature ? KavColors.accent
                                 : row.modelData.isFix ? "#FFCDD2" : "#EEEEEE"
                            border.width: 1
                            border.color: KavColors.ink

                            KavBodyText {
                                id: badge
                                anchors.centerIn: parent
                                text: row.modelData.badgeText
                                size: 10
                                weight: Font.ExtraBold
                                color: KavColors.ink
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2

                            KavBodyText {
                                Layout.fillWidth: true
                                text: row.modelData.title
                                size: 13
                                weight: Font.ExtraBold
                                wrapMode: Text.Wrap
                            }
                            KavBodyText {
                                Layout.fillWidth: true
                                visible: row.modelData.detail !== ""
                                text: row.modelData.detail
                                size: 12
                                opacity: 0.6
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }
            }
        }
    }
}
