import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Help

// The onboarding guide: position marks, the swipeable steps and the row of
// "Saltar"/"Atrás" and "Siguiente →"/"Comenzar".
KavSheetFrame {
    id: view

    readonly property OnboardingGuideSheet logic: OnboardingGuideSheet {
        onCurrentChanged: view.slideTo(current)
    }

    function slideTo(index) {
        view.slide.to = pager.originX + index * pager.width
        view.slide.restart()
    }

    closable: false
    implicitWidth: 390

    // "Siguiente →" and "Atrás" move the pager with an ease-out slide.
    readonly property NumberAnimation slide: NumberAnimation {
        target: pager
        property: "contentX"
        duration: 280
        easing.type: Easing.OutCubic
    }

    ColumnLayout {
        spacing: KavMetrics.spaceL

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 6

            Repeater {
                model: view.logic.count

                Rectangle {
                    required property int index
                    readonly property bool active: index === view.logic.current
                    width: active ? 24 : 8
                    height: 8
                    color: active ? KavColors.accent
                                  : Qt.rgba(KavTheme.palette.border.r, KavTheme.palette.border.g,
                                            KavTheme.palette.border.b, 0.2)
                    border.width: 1
                    border.color: active ? KavColors.ink
                                         : Qt.rgba(KavTheme.palette.border.r, KavTheme.palette.border.g,
                                                   KavTheme.palette.border.b, 0.35)
                    Behavior on width {
                        NumberAnimation { duration: 200 }
                    }
                    Behavior on color {
                        ColorAnimation { duration: 200 }
                    }
                }
            }
        }

        ListView {
            id: pager
            Layout.fillWidth: true
            Layout.preferredHeight: 270
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: view.logic.steps
            onMovementEnded: view.logic.current = indexAt(contentX + width / 2, height / 2)

            delegate: ColumnLayout {
                id: page
                required property onboardingStep modelData
                width: pager.width
                height: pager.height
                spacing: KavMetrics.spaceM

                Item {
                    Layout.fillHeight: true
                }
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 72
                    implicitHeight: 72
                    color: KavColors.accent
                    border.width: 2
                    border.color: KavColors.ink

                    KavIcon {
                        anchors.centerIn: parent
                        name: page.modelData.icon
                        size: 36
                        color: KavColors.ink
                    }
                }
                KavEyebrowText {
                    Layout.alignment: Qt.AlignHCenter
                    text: page.modelData.caption
                }
                KavDisplayText {
                    Layout.fillWidth: true
                    text: page.modelData.title
                    size: 22
                    weight: Font.Black
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                KavBodyText {
                    Layout.fillWidth: true
                    text: page.modelData.text
                    size: 14
                    lineHeight: 1.5
                    opacity: 0.6
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Item {
                    Layout.fillHeight: true
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: KavMetrics.spaceM

            KavTextButton {
                visible: view.logic.current === 0
                text: "Saltar"
                onClicked: view.logic.close()
            }
            BrutalButton {
                visible: view.logic.current > 0
                variant: BrutalButtonVariant.Ghost
                text: "Atrás"
                onClicked: view.logic.back()
            }
            Item {
                Layout.fillWidth: true
            }
            BrutalButton {
                text: view.logic.forwardLabel
                onClicked: view.logic.forward()
            }
        }
    }
}
