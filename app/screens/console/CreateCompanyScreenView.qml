import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console

// "Nueva empresa": the company, its first administrator, plan, property
// type, buildings and floors, and "Crear empresa".
Rectangle {
    id: page

    property QtObject opener
    readonly property CreateCompanyScreen logic: CreateCompanyScreen {
        opener: page.opener
    }

    color: KavTheme.palette.background

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PageTopBar {
            Layout.fillWidth: true
            title: "Nueva empresa"
            onBack: Navigator.pop()
        }
        Flickable {
            id: flick
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: form.implicitHeight + 2 * KavMetrics.pagePadding
                           + Qt.inputMethod.keyboardRectangle.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: form
                x: KavMetrics.pagePadding
                y: KavMetrics.pagePadding
                width: flick.width - 2 * KavMetrics.pagePadding
                spacing: KavMetrics.spaceL

                KavFormField {
                    Layout.fillWidth: true
                    label: "Nombre"
                    required: true

                    KavTextField {
                        placeholderText: "Edificio Las Torres"
                        text: page.logic.name
                        onTextChanged: page.logic.name = text
                        readOnly: page.logic.submitting
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    label: "Subdominio"
                    required: true

                    KavTextField {
                        placeholderText: "las-torres"
                        autocorrect: false
                        inputMethodHints: Qt.ImhNoAutoUppercase
                        text: page.logic.subdomain
                        onTextChanged: page.logic.subdomain = text
                        readOnly: page.logic.submitting
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    label: "Correo de contacto"
                    required: true

                    KavTextField {
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                        autocorrect: false
                        text: page.logic.email
                        onTextChanged: page.logic.email = text
                        readOnly: page.logic.submitting
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    label: "Correo del admin inicial"

                    KavTextField {
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                        autocorrect: false
                        text: page.logic.adminEmail
                        onTextChanged: page.logic.adminEmail = text
                        readOnly: page.logic.submitting
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: KavMetrics.spaceXs

                    KavFormField {
                        Layout.fillWidth: true
                        label: "Celular del administrador"
                        required: true

                        PeruPhoneField {
                            text: page.logic.adminPhone
                            onTextChanged: page.logic.adminPhone = text
                        }
                    }
                    KavBodyText {
                        Layout.fillWidth: true
                        text: "Obligatorio — es donde el administrador recibirá notificaciones por WhatsApp."
                        size: 12
                        opacity: 0.6
                        wrapMode: Text.Wrap
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    label: "RUT / Tax ID"

                    KavTextField {
                        autocorrect: false
                        text: page.logic.taxId
                        onTextChanged: page.logic.taxId = text
                        readOnly: page.logic.submitting
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    label: "Celular de contacto"
                    required: true

                    PeruPhoneField {
                        text: page.logic.phone
                        onTextChanged: page.logic.phone = text
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    label: "Plan"

                    KavSegmentedControl {
                        model: page.logic.planLabels
                        currentIndex: page.logic.planIndex
                        onActivated: index => page.logic.planIndex = index
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    label: "Tipo de propiedad"

                    KavSegmentedControl {
                        model: page.logic.typeLabels
                        currentIndex: page.logic.typeIndex
                        onActivated: index => page.logic.typeIndex = index
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: KavMetrics.spaceM

                    KavFormField {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: "N.º de edificios"

                        KavTextField {
                            inputMethodHints: Qt.ImhDigitsOnly
                            text: page.logic.buildingCount
                            onTextChanged: page.logic.buildingCount = text
                            readOnly: page.logic.submitting
                        }
                    }
                    KavFormField {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: "Pisos por edificio"

                        KavTextField {
                            inputMethodHints: Qt.ImhDigitsOnly
                            text: page.logic.floorsPerBuilding
                            onTextChanged: page.logic.floorsPerBuilding = text
                            readOnly: page.logic.submitting
                        }
                    }
                }
                KavFormField {
                    Layout.fillWidth: true
                    label: "Contraseña del admin (opcional)"

                    KavTextField {
                        hidden: true
                        text: page.logic.adminPassword
                        onTextChanged: page.logic.adminPassword = text
                        readOnly: page.logic.submitting
                    }
                }
                KavErrorAlert {
                    Layout.fillWidth: true
                    visible: page.logic.hasError
                    message: page.logic.error
                }
                BrutalButton {
                    expand: true
                    text: "Crear empresa"
                    loading: page.logic.submitting
                    enabled: !page.logic.submitting
                    onClicked: page.logic.submit()
                }
            }
        }
    }
}
