import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// The resident's "Cuotas" tab: header, debt card, the building's ways to
// pay and his readings (both collapsible), the error or the empty state,
// then his fees; pull to refresh reloads the fees.
Item {
    id: page

    readonly property ResidentCuotasScreen logic: ResidentCuotasScreen {
        Component.onCompleted: open()
    }

    KavScreenScaffold {
        anchors.fill: parent
        logic: page.logic
        loadingText: "Cargando cuotas..."
        // The error and the empty state sit under the debt card, in the list.
        error: ""
        refreshable: true
        headerWhileLoading: false

        header: KavPageHeader {
            title: "Mis cuotas"
            subtitle: "Historial de expensas y pagos"
        }

        KavRefreshListView {
            id: list

            // Until the person scrolls, the list stays at its top while the
            // sections above the fees arrive.
            property bool touched: false

            model: page.logic.fees
            spacing: KavMetrics.spaceM
            topMargin: KavMetrics.spaceS
            bottomMargin: KavMetrics.pagePadding
            refreshing: page.logic.loading
            onRefresh: page.logic.load()
            onMovementStarted: touched = true

            header: ColumnLayout {
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                spacing: KavMetrics.spaceM
                onHeightChanged: {
                    if (!list.touched)
                        list.positionViewAtBeginning()
                }

                BrutalCard {
                    Layout.fillWidth: true
                    visible: page.logic.showDebt
                    fill: page.logic.hasDebt ? KavColors.errorFill : KavColors.successFill

                    RowLayout {
                        spacing: KavMetrics.spaceM

                        KavIcon {
                            name: page.logic.hasDebt ? "warning" : "check_circle"
                            size: 32
                            color: page.logic.hasDebt ? KavColors.error : KavColors.success
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2

                            KavBodyText {
                                text: page.logic.hasDebt ? "Deuda pendiente" : "Estás al día"
                                size: 13
                                weight: Font.DemiBold
                                color: KavColors.ink
                                Accessible.name: text
                            }
                            KavDisplayText {
                                text: page.logic.debtText
                                size: 26
                                weight: Font.Black
                                color: KavColors.ink
                                Accessible.name: text
                            }
                        }
                    }
                }

                BrutalCard {
                    Layout.fillWidth: true
                    visible: page.logic.hasMethods

                    ColumnLayout {
                        spacing: KavMetrics.spaceS

                        SectionHeader {
                            Layout.fillWidth: true
                            icon: "qr_code_2"
                            title: "Métodos de pago"
                            expanded: page.logic.methodsExpanded
                            onToggled: page.logic.methodsExpanded = !page.logic.methodsExpanded
                        }
                        Flow {
                            Layout.fillWidth: true
                            visible: page.logic.methodsExpanded
                            spacing: 10

                            Repeater {
                                model: page.logic.methods

                                ColumnLayout {
                                    required property paymentMethod modelData
                                    width: 130
                                    spacing: KavMetrics.spaceXs

                                    Image {
                                        Layout.preferredWidth: 130
                                        Layout.preferredHeight: 130
                                        source: parent.modelData.imageUrl
                                        fillMode: Image.PreserveAspectCrop
                                        asynchronous: true
                                        clip: true
                                        Accessible.role: Accessible.Graphic
                                        Accessible.name: "QR de " + parent.modelData.name
                                    }
                                    KavBodyText {
                                        Layout.fillWidth: true
                                        text: parent.modelData.name
                                        size: 13
                                        weight: Font.Bold
                                        horizontalAlignment: Text.AlignHCenter
                                        wrapMode: Text.Wrap
                                        Accessible.name: text
                                    }
                                    KavBodyText {
                                        Layout.fillWidth: true
                                        text: parent.modelData.detailLine
                                        size: 12
                                        opacity: 0.7
                                        horizontalAlignment: Text.AlignHCenter
                                        wrapMode: Text.Wrap
                                        Accessible.name: text
                                    }
                                }
                            }
                        }
                    }
                }

                BrutalCard {
                    Layout.fillWidth: true
                    visible: page.logic.hasReadings

                    ColumnLayout {
                        spacing: KavMetrics.spaceS

                        SectionHeader {
                            Layout.fillWidth: true
                            icon: "speed"
                            title: "Mis consumos"
                            expanded: page.logic.readingsExpanded
                            onToggled: page.logic.readingsExpanded = !page.logic.readingsExpanded
                        }
                        Repeater {
                            model: page.logic.readingsExpanded ? page.logic.readings : []

                            RowLayout {
                                required property meterReadingItem modelData
                                Layout.fillWidth: true
                                spacing: KavMetrics.spaceS

                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 2

                                    KavBodyText {
                                        Layout.fillWidth: true
                                        text: parent.parent.modelData.title
                                        size: 13
                                        weight: Font.Bold
                                        wrapMode: Text.Wrap
                                        Accessible.name: text
                                    }
                                    KavBodyText {
                                        Layout.fillWidth: true
                                        text: parent.parent.modelData.detail
                                        size: 12
                                        opacity: 0.75
                                        wrapMode: Text.Wrap
                                        Accessible.name: text
                                    }
                                }
                                KavIconButton {
                                    visible: parent.modelData.hasPhoto
                                    icon: "image"
                                    name: "Ver foto del medidor"
                                    onClicked: viewer.show(parent.modelData.photoUrl)
                                }
                            }
                        }
                    }
                }

                KavErrorAlert {
                    Layout.fillWidth: true
                    visible: page.logic.hasError
                    message: page.logic.error
                    retryable: true
                    onRetry: page.logic.load()
                }
                KavEmptyState {
                    Layout.fillWidth: true
                    visible: !page.logic.loading && page.logic.empty && !page.logic.hasError
                    icon: "💳"
                    title: "Sin cuotas"
                    message: "Todavía no tienes cuotas registradas."
                }
                Item {
                    Layout.preferredHeight: 1
                }
            }

            delegate: ResidentFeeCard {
                required property fee modelData
                x: KavMetrics.pagePadding
                width: list.width - 2 * KavMetrics.pagePadding
                entry: modelData
                uploading: page.logic.uploadingFeeIds.indexOf(modelData.id) >= 0
                onUploadClicked: page.logic.uploadReceipt(modelData.id)
            }
        }
    }

    ImageViewerDialog {
        id: viewer
    }
}
