import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console

// The platform configuration, read-only, in the console shell's body: the
// version and stack, the platform's state and the plan definitions.
Rectangle {
    id: page

    readonly property SuperAdminConfiguracionScreen logic: SuperAdminConfiguracionScreen {
        Component.onCompleted: load()
    }

    color: KavTheme.palette.background

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * KavMetrics.pagePadding
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: KavMetrics.pagePadding
            y: KavMetrics.pagePadding
            width: flick.width - 2 * KavMetrics.pagePadding - KavMetrics.shadowOffset
            spacing: KavMetrics.spaceM

            KavPageHeader {
                Layout.fillWidth: true
                title: "Configuración"
                subtitle: "Estado del sistema y definición de planes"
            }
            Grid {
                id: info
                Layout.fillWidth: true
                columns: 2
                spacing: 12
                readonly property real cardWidth: (column.width - spacing) / 2

                Repeater {
                    model: page.logic.infoCards

                    delegate: BrutalCard {
                        required property var modelData
                        width: info.cardWidth
                        Accessible.name: modelData.label + ": " + modelData.value

                        ColumnLayout {
                            spacing: 2

                            KavBodyText {
                                Layout.fillWidth: true
                                text: modelData.label
                                size: 11
                                opacity: 0.6
                                wrapMode: Text.Wrap
                                Accessible.ignored: true
                            }
                            KavBodyText {
                                Layout.fillWidth: true
                                text: modelData.value
                                size: 13
                                weight: Font.Bold
                                wrapMode: Text.Wrap
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }
            KavEyebrowText {
                Layout.topMargin: KavMetrics.spaceS
                text: "ESTADO DE LA PLATAFORMA"
            }
            BrutalCard {
                Layout.fillWidth: true

                ColumnLayout {
                    spacing: KavMetrics.spaceM

                    KavLoadingState {
                        Layout.fillWidth: true
                        implicitHeight: 80
                        visible: page.logic.loading
                        message: "Cargando estadísticas..."
                    }
                    KavErrorAlert {
                        Layout.fillWidth: true
                        visible: page.logic.hasError
                        message: page.logic.error
                    }
                    GridLayout {
                        Layout.fillWidth: true
                        visible: page.logic.statsLoaded
                        columns: 2
                        columnSpacing: 8
                        rowSpacing: 8

                        Repeater {
                            model: page.logic.figureTiles

                            delegate: Rectangle {
                                required property var modelData
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                implicitHeight: tile.implicitHeight + 16
                                color: KavTheme.palette.surfaceMuted
                                Accessible.role: Accessible.StaticText
                                Accessible.name: modelData.label + ": " + modelData.value

                                ColumnLayout {
                                    id: tile
                                    x: 10
                                    y: 8
                                    width: parent.width - 20
                                    spacing: 0

                                    KavDisplayText {
                                        text: modelData.value
                                        size: 20
                                        Accessible.ignored: true
                                    }
                                    KavBodyText {
                                        text: modelData.label
                                        size: 11
                                        opacity: 0.6
                                        Accessible.ignored: true
                                    }
                                }
                            }
                        }
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        visible: page.logic.statsLoaded
                        implicitHeight: ok.implicitHeight + 16
                        color: "#DCFCE7"

                        RowLayout {
                            id: ok
                            x: 10
                            y: 8
                            width: parent.width - 20
                            spacing: KavMetrics.spaceS

                            KavIcon {
                                name: "check_circle"
                                size: 18
                                color: "#15803D"
                            }
                            KavBodyText {
                                Layout.fillWidth: true
                                text: "Todos los servicios operando con normalidad"
                                size: 13
                                weight: Font.DemiBold
                                color: "#15803D"
                                wrapMode: Text.Wrap
                                Accessible.name: text
                            }
                        }
                    }
                }
            }
            KavEyebrowText {
                Layout.topMargin: KavMetrics.spaceS
                text: "DEFINICIÓN DE PLANES"
            }
            Repeater {
                model: page.logic.plans

                delegate: BrutalCard {
                    id: planCard
                    required property var modelData
                    readonly property color ink: planCard.modelData.accent ? KavColors.ink : KavTheme.palette.ink
                    Layout.fillWidth: true
                    highlighted: planCard.modelData.accent
                    fill: planCard.modelData.accent ? KavColors.accent : KavTheme.palette.surface
                    Accessible.name: "Plan " + planCard.modelData.label

                    ColumnLayout {
                        spacing: 4

                        KavEyebrowText {
                            text: "PLAN"
                            color: planCard.ink
                        }
                        KavDisplayText {
                            text: planCard.modelData.label
                            size: 20
                            color: planCard.ink
                            Accessible.ignored: true
                        }
                        Repeater {
                            model: planCard.modelData.lines

                            delegate: RowLayout {
                                required property string modelData
                                spacing: KavMetrics.spaceS

                                KavIcon {
                                    name: "check"
                                    size: 16
                                    color: "#15803D"
                                }
                                KavBodyText {
                                    text: modelData
                                    size: 13
                                    color: planCard.ink
                                    Accessible.name: text
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
