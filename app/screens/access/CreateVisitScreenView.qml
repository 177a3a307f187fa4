import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Access

// "Nueva visita": the fields and "Generar QR", then the QR of the created
// visit with "Compartir QR" and "Listo". A building id makes it the
// administrator's form.
Rectangle {
    id: page

    property string buildingId
    readonly property CreateVisitScreen logic: CreateVisitScreen {
        buildingId: page.buildingId
    }

    color: KavTheme.palette.background

    PageTopBar {
        id: bar
        width: parent.width
        title: "Nueva visita"
        onBack: Navigator.pop()
    }

    KavSheetScroll {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            Item {
                implicitHeight: KavMetrics.spaceS
            }
            ColumnLayout {
                Layout.leftMargin: KavMetrics.pagePadding
                Layout.rightMargin: KavMetrics.pagePadding
                Layout.fillWidth: true
                visible: !page.logic.hasQr
                spacing: KavMetrics.spaceL

                KavFormField {
                    Layout.fillWidth: true
                    label: "Nombre del visitante"
                    required: true

                    KavTextField {
                        text: page.logic.visitorName
                        onTextChanged: page.logic.visitorName = text
                        readOnly: page.logic.loading
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    label: "DNI (opcional)"

                    KavTextField {
                        text: page.logic.visitorDni
                        onTextChanged: page.logic.visitorDni = text
                        inputMethodHints: Qt.ImhDigitsOnly
                        readOnly: page.logic.loading
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    label: "Motivo (opcional)"

                    KavTextField {
                        text: page.logic.purpose
                        onTextChanged: page.logic.purpose = text
                        readOnly: page.logic.loading
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    visible: page.logic.adminForm
                    label: "Unidad de destino (opcional)"

                    KavTextField {
                        text: page.logic.destinationUnit
                        onTextChanged: page.logic.destinationUnit = text
                        readOnly: page.logic.loading
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    label: "Horas de validez del QR"

                    KavTextField {
                        text: page.logic.hoursValid
                        onTextChanged: page.logic.hoursValid = text
                        inputMethodHints: Qt.ImhDigitsOnly
                        readOnly: page.logic.loading
                    }
                }
                KavErrorAlert {
                    Layout.fillWidth: true
                    visible: page.logic.hasError
                    message: page.logic.error
                }
                BrutalButton {
                    expand: true
                    text: "Generar QR"
                    icon: "qr_code"
                    loading: page.logic.loading
                    enabled: !page.logic.loading
                    onClicked: page.logic.submit()
                }
            }

            ColumnLayout {
                Layout.leftMargin: KavMetrics.pagePadding
                Layout.rightMargin: KavMetrics.pagePadding
                Layout.fillWidth: true
                visible: page.logic.hasQr
                spacing: KavMetrics.spaceL

                BrutalCard {
                    Layout.fillWidth: true

                    ColumnLayout {
                        spacing: KavMetrics.spaceM

                        KavDisplayText {
                            Layout.fillWidth: true
                            text: "QR generado"
                            size: 18
                            color: KavTheme.palette.ink
                            horizontalAlignment: Text.AlignHCenter
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                        KavBodyText {
                            Layout.fillWidth: true
                            visible: !page.logic.adminForm
                            text: "Compártelo con tu visitante o muéstralo en recepción"
                            size: 13
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            opacity: 0.7
                            Accessible.name: text
                        }
                        QrImageCard {
                            Layout.alignment: Qt.AlignHCenter
                            source: page.logic.qrImage
                        }
                    }
                }
                BrutalButton {
                    expand: true
                    text: "Compartir QR"
                    icon: "share"
                    variant: BrutalButtonVariant.Secondary
                    onClicked: page.logic.share()
                }
                BrutalButton {
                    expand: true
                    text: "Listo"
                    onClicked: page.logic.done()
                }
            }
        }
    }
}
