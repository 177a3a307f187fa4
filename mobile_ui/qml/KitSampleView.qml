import QtQuick
import QtQuick.Layouts
import MobileUi

// Every component of the kit in its states, on three pages (`page` 0..2), so
// each fits a phone screen when rendered.
Item {
    id: root

    property int page: 0

    implicitWidth: 390
    implicitHeight: 844

    Rectangle {
        anchors.fill: parent
        color: KavTheme.palette.background
    }

    StackLayout {
        anchors.fill: parent
        anchors.margins: KavMetrics.pagePadding
        currentIndex: root.page

        // Page 0: brand, header, buttons.
        ColumnLayout {
            spacing: KavMetrics.spaceL

            RowLayout {
                spacing: KavMetrics.spaceL
                LogoMark { size: 18; horizontalPadding: 10; verticalPadding: 6 }
                LogoMark { size: 13; horizontalPadding: 6; verticalPadding: 3 }
            }
            KavPageHeader {
                Layout.fillWidth: true
                title: "Componentes"
                subtitle: "Botones, tarjetas, estados y campos del kit"
                trailing: BrutalButton {
                    text: "Nuevo"
                    icon: "add"
                    variant: BrutalButtonVariant.Secondary
                }
            }
            KavEyebrowText { text: "BOTONES" }
            BrutalButton { text: "Ingresar"; expand: true }
            BrutalButton { text: "Presionado"; expand: true; down: true }
            BrutalButton { text: "Deshabilitado"; expand: true; enabled: false }
            BrutalButton { text: "Ingresando..."; expand: true; loading: true }
            RowLayout {
                spacing: KavMetrics.spaceM
                BrutalButton { text: "Secundario"; variant: BrutalButtonVariant.Secondary }
                BrutalButton { text: "Eliminar"; icon: "delete"; variant: BrutalButtonVariant.Danger }
            }
            RowLayout {
                spacing: KavMetrics.spaceM
                BrutalButton { text: "Ghost"; variant: BrutalButtonVariant.Ghost }
                Rectangle {
                    // the dark-page call: accent border, white shadow
                    implicitWidth: onInk.implicitWidth + 24
                    implicitHeight: onInk.implicitHeight + 24
                    color: KavColors.ink
                    BrutalButton {
                        id: onInk
                        x: 10
                        y: 10
                        text: "Continuar"
                        borderColor: KavColors.accent
                        shadowColor: KavColors.white
                    }
                }
            }
            RowLayout {
                spacing: KavMetrics.spaceS
                KavTextButton { text: "¿Olvidaste tu contraseña?" }
                KavIconButton { icon: "visibility"; name: "Mostrar contraseña" }
            }
            RowLayout {
                spacing: KavMetrics.spaceS
                KavCardAction { text: "Publicar"; icon: "visibility" }
                KavCardAction { text: "Eliminar"; icon: "delete_outline"; color: KavColors.error }
            }
            Item { Layout.fillHeight: true }
        }

        // Page 1: cards, badges, form fields.
        ColumnLayout {
            spacing: KavMetrics.spaceL

            KavEyebrowText { text: "TARJETAS" }
            BrutalCard {
                Layout.fillWidth: true
                clickable: true
                Accessible.name: "Cuota de mantenimiento"
                RowLayout {
                    spacing: KavMetrics.spaceM
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        KavDisplayText { text: "Cuota de mantenimiento"; size: 16; weight: Font.Black }
                        KavBodyText { text: "Depto 402 · vence 15/07/2025"; size: 12; opacity: 0.6 }
                    }
                    KavDisplayText { text: "S/ 350.00"; size: 16 }
                }
            }
            BrutalCard {
                id: highlightedCard
                Layout.fillWidth: true
                highlighted: true
                KavBodyText {
                    text: "Tarjeta destacada (acento)"
                    weight: Font.Bold
                    color: highlightedCard.contentColor
                }
            }
            KavEyebrowText { text: "ESTADOS" }
            Flow {
                Layout.fillWidth: true
                spacing: KavMetrics.spaceS
                StatusBadge { text: "Pagado"; variant: StatusVariant.Success }
                StatusBadge { text: "pendiente"; variant: StatusVariant.Warning }
                StatusBadge { text: "Vencido"; variant: StatusVariant.Danger }
                StatusBadge { text: "En proceso"; variant: StatusVariant.Info }
                StatusBadge { text: "Cancelado"; variant: StatusVariant.Neutral }
            }
            KavEyebrowText { text: "CAMPOS" }
            KavFormField {
                Layout.fillWidth: true
                label: "CORREO ELECTRÓNICO"
                required: true
                KavTextField {
                    text: "ana@torresdelsol.pe"
                    leadingIcon: "mail"
                    inputMethodHints: Qt.ImhEmailCharactersOnly
                    autocorrect: false
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "CONTRASEÑA"
                errorText: "La nueva contraseña debe tener al menos 6 caracteres"
                KavTextField {
                    text: "12345"
                    hidden: true
                    trailing: KavIconButton { icon: "visibility"; name: "Mostrar contraseña" }
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "UNIDAD"
                KavDropdown {
                    placeholderText: "Selecciona una unidad"
                    model: ["101", "102", "201"]
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "DESCRIPCIÓN"
                KavTextField {
                    placeholderText: "Describe el problema"
                    lines: 3
                }
            }
            Item { Layout.fillHeight: true }
        }

        // Page 2: empty, error and loading states, message bar, sheet frame.
        ColumnLayout {
            spacing: KavMetrics.spaceM

            KavEmptyState {
                Layout.fillWidth: true
                icon: "📢"
                title: "Sin alertas"
                message: "Todavía no se han enviado alertas."
            }
            KavErrorAlert {
                Layout.fillWidth: true
                message: "No se pudieron cargar las alertas"
                retryable: true
            }
            KavErrorAlert {
                Layout.fillWidth: true
                message: "Credenciales incorrectas o sin acceso a este edificio."
            }
            RowLayout {
                Layout.fillWidth: true
                KavLoadingState { Layout.preferredWidth: 175; message: "Cargando..." }
                KavLoadingState { Layout.preferredWidth: 175; message: "" }
            }
            KavSheetFrame {
                Layout.fillWidth: true
                title: "Nueva cuota"
                KavBodyText { text: "Contenido de la hoja"; opacity: 0.6 }
            }
            Item { Layout.fillHeight: true }
            KavMessageBar {
                id: bar
                Layout.fillWidth: true
                Component.onCompleted: show("Cuota eliminada")
            }
        }
    }
}
