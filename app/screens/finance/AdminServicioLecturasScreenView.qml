import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// The readings of a consumption service, a page pushed from the services:
// the title bar with the service, the month and year, the period's summary
// with "Recibo general", then one card per unit with "Registrar" or
// "Corregir" and its meter photo.
Rectangle {
    id: page

    required property string buildingId
    required property string serviceId
    required property string serviceName
    readonly property AdminServicioLecturasScreen logic: AdminServicioLecturasScreen {
        buildingId: page.buildingId
        serviceId: page.serviceId
        serviceName: page.serviceName
        Component.onCompleted: open()
    }

    color: KavTheme.palette.background

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PageTopBar {
            Layout.fillWidth: true
            title: page.serviceName
            onBack: Navigator.pop()
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: KavMetrics.pagePadding
            spacing: KavMetrics.spaceM

            KavFormField {
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                label: "Mes"

                KavDropdown {
                    model: page.logic.monthLabels
                    currentIndex: page.logic.monthIndex
                    onActivated: index => page.logic.monthIndex = index
                }
            }
            KavFormField {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "Año"

                KavDropdown {
                    model: page.logic.yearLabels
                    currentIndex: page.logic.yearIndex
                    onActivated: index => page.logic.yearIndex = index
                }
            }
        }
        KavScreenScaffold {
            Layout.fillWidth: true
            Layout.fillHeight: true
            logic: page.logic
            loadingText: "Cargando período..."
            refreshable: true

            KavRefreshListView {
                id: list
                model: page.logic.rows
                spacing: KavMetrics.spaceM
                topMargin: 0
                bottomMargin: KavMetrics.pagePadding
                refreshing: page.logic.loading
                onRefresh: page.logic.load()

                header: BrutalCard {
                    x: KavMetrics.pagePadding
                    width: list.width - 2 * KavMetrics.pagePadding

                    ColumnLayout {
                        spacing: KavMetrics.spaceXs

                        RowLayout {
                            Layout.fillWidth: true

                            KavDisplayText {
                                Layout.fillWidth: true
                                text: "Resumen del período"
                                size: 15
                                weight: Font.Bold
                                Accessible.name: text
                            }
                            BrutalButton {
                                variant: BrutalButtonVariant.Secondary
                                text: "Recibo general"
                                onClicked: page.logic.openBill()
                            }
                        }
                        KavBodyText {
                            Layout.fillWidth: true
                            text: page.logic.billConsumptionLine
                            size: 13
                            Accessible.name: text
                        }
                        KavBodyText {
                            Layout.fillWidth: true
                            text: page.logic.meterSumLine
                            size: 13
                            Accessible.name: text
                        }
                        KavBodyText {
                            Layout.fillWidth: true
                            visible: page.logic.hasDifference
                            text: page.logic.differenceLine
                            size: 13
                            weight: Font.Bold
                            color: page.logic.differenceOk ? KavColors.success : KavColors.error
                            Accessible.name: text
                        }
                        KavBodyText {
                            Layout.fillWidth: true
                            text: page.logic.billAmountLine
                            size: 13
                            Accessible.name: text
                        }
                        KavBodyText {
                            Layout.fillWidth: true
                            visible: page.logic.hasMissing
                            text: page.logic.missingLine
                            size: 13
                            weight: Font.Bold
                            color: KavColors.error
                            wrapMode: Text.Wrap
                            Accessible.name: text
                        }
                    }
                }

                delegate: BrutalCard {
                    id: card

                    required property var modelData

                    x: KavMetrics.pagePadding
                    width: list.width - 2 * KavMetrics.pagePadding

                    RowLayout {
                        spacing: KavMetrics.spaceS

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2

                            KavDisplayText {
                                Layout.fillWidth: true
                                text: card.modelData.title
                                size: 15
                                weight: Font.Bold
                                color: card.contentColor
                                Accessible.name: text
                            }
                            KavBodyText {
                                Layout.fillWidth: true
                                text: card.modelData.detail
                                size: 13
                                color: card.contentColor
                                opacity: 0.75
                                wrapMode: Text.Wrap
                                Accessible.name: text
                            }
                        }
                        KavIconButton {
                            visible: card.modelData.hasPhoto
                            icon: "image"
                            name: "Ver foto del medidor"
                            color: card.contentColor
                            onClicked: viewer.show(card.modelData.photoUrl)
                        }
                        BrutalButton {
                            variant: BrutalButtonVariant.Secondary
                            text: card.modelData.actionLabel
                            onClicked: page.logic.openReading(card.modelData.unitId)
                        }
                    }
                }
            }
        }
    }

    ImageViewerDialog {
        id: viewer
        objectName: "imageViewer"
    }
}
