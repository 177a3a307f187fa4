import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Finance

// "Nuevo método de pago": type, name, telephone or account, the QR image
// box, the error and "Guardar".
KavSheetFrame {
    id: view

    required property string buildingId
    readonly property CreateMethodSheet logic: CreateMethodSheet {
        buildingId: view.buildingId
    }

    title: "Nuevo método de pago"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            KavFormField {
                Layout.fillWidth: true
                label: "Tipo"
                required: true

                KavDropdown {
                    model: view.logic.typeLabels
                    currentIndex: view.logic.typeIndex
                    onActivated: index => view.logic.typeIndex = index
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Nombre"
                required: true

                KavTextField {
                    text: view.logic.name
                    placeholderText: "Yape administración"
                    onTextChanged: view.logic.name = text
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Teléfono o cuenta"

                KavTextField {
                    text: view.logic.accountInfo
                    placeholderText: "999 888 777"
                    onTextChanged: view.logic.accountInfo = text
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Imagen QR"
                required: true

                Rectangle {
                    implicitHeight: 120
                    color: KavTheme.palette.surfaceMuted
                    border.color: KavTheme.palette.border
                    border.width: KavMetrics.borderWidth
                    Accessible.role: Accessible.Button
                    Accessible.name: "Imagen QR"
                    Accessible.onPressAction: view.logic.pickImage()
                    activeFocusOnTab: true
                    Keys.onSpacePressed: view.logic.pickImage()
                    Keys.onReturnPressed: view.logic.pickImage()
                    Keys.onEnterPressed: view.logic.pickImage()

                    ColumnLayout {
                        anchors.centerIn: parent
                        visible: !view.logic.hasImage && !view.logic.uploading
                        spacing: KavMetrics.spaceXs

                        KavIcon {
                            Layout.alignment: Qt.AlignHCenter
                            name: "add_photo_alternate"
                            size: 32
                        }
                        KavBodyText {
                            text: "Toca para elegir una imagen"
                            size: 13
                            opacity: 0.7
                        }
                    }
                    KavSpinner {
                        anchors.centerIn: parent
                        visible: view.logic.uploading
                    }
                    Image {
                        anchors.centerIn: parent
                        width: parent.width - 2 * KavMetrics.spaceS
                        height: 110
                        visible: view.logic.hasImage && !view.logic.uploading
                        source: view.logic.imageUrl
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: !view.logic.uploading
                        onClicked: view.logic.pickImage()
                    }
                    KavFocusMark {}
                }
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: view.logic.hasError
                message: view.logic.error
            }
            BrutalButton {
                expand: true
                text: "Guardar"
                loading: view.logic.saving
                enabled: !view.logic.loading
                onClicked: view.logic.submit()
            }
        }
    }
}
