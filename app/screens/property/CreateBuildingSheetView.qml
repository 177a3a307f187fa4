import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Property

// "Nuevo edificio": name, address, district and city side by side, the
// optional number of floors, the error and "Crear edificio". Scrolls, and
// keeps its fields above the keyboard.
KavSheetFrame {
    id: view

    readonly property CreateBuildingSheet logic: CreateBuildingSheet {}

    title: "Nuevo edificio"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            KavFormField {
                Layout.fillWidth: true
                label: "Nombre"
                required: true

                KavTextField {
                    text: view.logic.name
                    onTextChanged: view.logic.name = text
                    readOnly: view.logic.sending
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Dirección"
                required: true

                KavTextField {
                    text: view.logic.address
                    onTextChanged: view.logic.address = text
                    readOnly: view.logic.sending
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: KavMetrics.spaceM

                KavFormField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: "Distrito"

                    KavTextField {
                        text: view.logic.district
                        onTextChanged: view.logic.district = text
                        readOnly: view.logic.sending
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: "Ciudad"

                    KavTextField {
                        text: view.logic.city
                        onTextChanged: view.logic.city = text
                        readOnly: view.logic.sending
                    }
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "N.º de pisos (opcional)"

                KavTextField {
                    text: view.logic.totalFloors
                    onTextChanged: view.logic.totalFloors = text
                    inputMethodHints: Qt.ImhDigitsOnly
                    readOnly: view.logic.sending
                }
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: view.logic.hasError
                message: view.logic.error
            }
            BrutalButton {
                expand: true
                text: "Crear edificio"
                loading: view.logic.sending
                enabled: !view.logic.sending
                onClicked: view.logic.submit()
            }
        }
    }
}
