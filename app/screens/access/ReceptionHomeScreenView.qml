import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Access
import Kavelo.Parcels

// The front desk: the bar with the theme switch and sign-out, the greeting,
// the building drop-down (more than one building), today's figures, the
// mode tabs, the validation card, the messages and the scanned visit or
// vehicle with its registration button.
//
// On a wide window the desk stands in two columns, the validation at the
// left and today's figures, the messages and the scanned visit or vehicle at
// the right, and the code field keeps the keyboard: a scanner that types a
// code and Enter validates it, and the next code replaces it.
Rectangle {
    id: page

    readonly property ReceptionHomeScreen logic: ReceptionHomeScreen {
        Component.onCompleted: load()
    }

    readonly property bool wide: KavLayout.isWide(width)

    // Puts the parts in the phone's column, or in the two columns, in
    // reading order.
    function placeParts() {
        const columns = page.wide
                ? [[validationColumn, [greeting, buildingPicker, modeTabs, parcels, validation]],
                   [resultColumn, [figures, errorAlert, successNote, visitCard, vehicleCard]]]
                : [[phoneColumn, [greeting, buildingPicker, figures, modeTabs, parcels, validation, errorAlert, successNote,
                                  visitCard, vehicleCard]]]
        for (const [column, parts] of columns) {
            for (const part of parts)
                part.parent = column
        }
    }

    // The code field holds the keyboard, its text chosen so that the next
    // code typed replaces it.
    function keepScannerFocus() {
        if (!page.wide)
            return
        codeField.focusEditor()
        codeField.editor.selectAll()
    }

    color: KavTheme.palette.background

    Rectangle {
        id: bar
        width: parent.width
        implicitHeight: 56
        color: KavTheme.theme.appBarBackground

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: KavMetrics.pagePadding
            anchors.rightMargin: KavMetrics.spaceXs
            spacing: KavMetrics.spaceXs

            KavDisplayText {
                Layout.fillWidth: true
                text: "Recepción"
                size: 18
                weight: Font.ExtraBold
                color: KavTheme.theme.appBarForeground
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            KavIconButton {
                icon: page.logic.themeIcon
                name: "Cambiar tema"
                color: KavTheme.theme.appBarForeground
                onClicked: page.logic.toggleTheme()
            }
            KavIconButton {
                icon: "logout"
                name: "Cerrar sesión"
                color: KavTheme.theme.appBarForeground
                onClicked: page.logic.signOut()
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: KavMetrics.borderWidth
            color: KavTheme.palette.border
        }
    }

    KavLoadingState {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: page.logic.loadingBuildings
        message: "Cargando..."
    }

    KavSheetScroll {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !page.logic.loadingBuildings

        form: Item {
            implicitHeight: (page.wide ? columns.implicitHeight : phoneColumn.implicitHeight) + 2 * KavMetrics.pagePadding

            // A phone: one column, in the phone's order.
            ColumnLayout {
                id: phoneColumn
                x: KavMetrics.pagePadding
                y: KavMetrics.pagePadding
                width: parent.width - 2 * KavMetrics.pagePadding
                visible: !page.wide
                spacing: KavMetrics.spaceL
            }
            // A wide window: the two columns, as wide as reads well.
            RowLayout {
                id: columns
                width: Math.min(parent.width - 2 * KavMetrics.pagePadding, 2 * KavLayout.readableWidth)
                x: (parent.width - width) / 2
                y: KavMetrics.pagePadding
                visible: page.wide
                spacing: KavMetrics.spaceXl

                ColumnLayout {
                    id: validationColumn
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: KavMetrics.spaceL
                }
                ColumnLayout {
                    id: resultColumn
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: KavMetrics.spaceL
                }
            }
        }
    }

    // Where the parts wait to be placed in a column.
    Item {
        visible: false

        KavPageHeader {
            id: greeting
            Layout.fillWidth: true
            title: page.logic.greeting
            subtitle: "Control de acceso"
        }
        KavFormField {
            id: buildingPicker
            Layout.fillWidth: true
            visible: page.logic.showBuildingPicker
            label: "Edificio"

            KavDropdown {
                model: page.logic.buildingNames
                currentIndex: page.logic.selectedIndex
                onActivated: index => page.logic.selectBuilding(index)
            }
        }
        RowLayout {
            id: figures
            Layout.fillWidth: true
            visible: page.logic.hasStats
            spacing: KavMetrics.spaceM

            DeskFigure {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                icon: "qr_code"
                caption: "Visitas hoy"
                value: page.logic.visitsToday
            }
            DeskFigure {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                icon: "report_problem"
                caption: "Reclamos abiertos"
                value: page.logic.openClaims
            }
        }
        RowLayout {
            id: modeTabs
            Layout.fillWidth: true
            spacing: KavMetrics.spaceM

            Repeater {
                model: page.logic.modes
                delegate: DeskModeTab {
                    required property deskMode modelData

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    icon: modelData.icon
                    text: modelData.label
                    active: modelData.active
                    onClicked: page.logic.setMode(modelData.mode)
                }
            }
        }
        Loader {
            id: parcels
            Layout.fillWidth: true
            active: page.logic.mode === ReceptionHomeScreen.Parcels && page.logic.buildingId !== ""
            visible: active

            sourceComponent: ReceptionPaquetesScreenView {
                buildingId: page.logic.buildingId
                onParcelsUpdated: page.logic.reloadStats()
            }
        }
        BrutalCard {
            id: validation
            Layout.fillWidth: true
            visible: page.logic.mode !== ReceptionHomeScreen.Parcels

            ColumnLayout {
                spacing: KavMetrics.spaceM

                RowLayout {
                    Layout.fillWidth: true
                    spacing: KavMetrics.spaceM

                    Rectangle {
                        implicitWidth: 40
                        implicitHeight: 40
                        color: KavColors.accent
                        border.width: KavMetrics.borderWidth
                        border.color: KavColors.ink

                        KavIcon {
                            anchors.centerIn: parent
                            name: "qr_code_2"
                            size: 22
                            color: KavColors.ink
                        }
                    }
                    KavDisplayText {
                        Layout.fillWidth: true
                        text: page.logic.cardTitle
                        size: 16
                        weight: Font.Bold
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                }
                BrutalButton {
                    expand: true
                    text: "Escanear con la cámara"
                    icon: "qr_code_scanner"
                    enabled: !page.logic.busy
                    onClicked: page.logic.scan()
                }
                KavBodyText {
                    Layout.fillWidth: true
                    text: "o ingresa el código manualmente"
                    size: 12
                    opacity: 0.6
                    horizontalAlignment: Text.AlignHCenter
                    Accessible.name: text
                }
                KavTextField {
                    id: codeField
                    Layout.fillWidth: true
                    placeholderText: "Pega o escribe el código"
                    text: page.logic.code
                    onTextChanged: page.logic.code = text
                    autocorrect: false
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    enterKeyType: Qt.EnterKeyDone
                    onSubmitted: {
                        page.logic.validateTyped()
                        page.keepScannerFocus()
                    }

                    // Typing replaces the field's binding, so the
                    // class's changes (emptied after a registration
                    // or a mode switch) are copied in.
                    Connections {
                        target: page.logic
                        function onCodeChanged() {
                            codeField.text = page.logic.code
                        }
                    }
                }
                BrutalButton {
                    expand: true
                    text: "Validar"
                    variant: BrutalButtonVariant.Secondary
                    loading: page.logic.busy
                    enabled: !page.logic.busy
                    onClicked: page.logic.validateTyped()
                }
            }
        }
        KavErrorAlert {
            id: errorAlert
            Layout.fillWidth: true
            visible: page.logic.hasError
            message: page.logic.error
        }
        Rectangle {
            id: successNote
            Layout.fillWidth: true
            visible: page.logic.hasSuccess
            implicitHeight: successText.implicitHeight + 2 * KavMetrics.spaceM
            color: "#DCFCE7"
            border.width: KavMetrics.borderWidth
            border.color: "#15803D"

            KavBodyText {
                id: successText
                anchors.fill: parent
                anchors.margins: KavMetrics.spaceM
                text: page.logic.success
                size: 14
                weight: Font.Bold
                color: "#15803D"
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
                Accessible.name: text
            }
        }
        BrutalCard {
            id: visitCard
            Layout.fillWidth: true
            visible: page.logic.hasScannedVisit

            ColumnLayout {
                spacing: KavMetrics.spaceS

                KavBodyText {
                    Layout.fillWidth: true
                    text: page.logic.scannedVisit.visitorLine
                    size: 15
                    weight: Font.Bold
                    wrapMode: Text.Wrap
                    Accessible.name: text
                }
                KavBodyText {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: page.logic.scannedVisit.unitLine
                    wrapMode: Text.Wrap
                    Accessible.name: text
                }
                KavBodyText {
                    Layout.fillWidth: true
                    text: page.logic.scannedVisit.statusLine
                    Accessible.name: text
                }
                BrutalButton {
                    expand: true
                    text: "Registrar ingreso"
                    icon: "login"
                    enabled: !page.logic.busy
                    onClicked: page.logic.registerVisit()
                }
            }
        }
        BrutalCard {
            id: vehicleCard
            Layout.fillWidth: true
            visible: page.logic.hasScannedVehicle

            ColumnLayout {
                spacing: KavMetrics.spaceS

                KavBodyText {
                    Layout.fillWidth: true
                    text: page.logic.scannedVehicle.plateLine
                    size: 15
                    weight: Font.Bold
                    Accessible.name: text
                }
                KavBodyText {
                    Layout.fillWidth: true
                    visible: page.logic.scannedVehicle.showModelLine
                    text: page.logic.scannedVehicle.modelLine
                    Accessible.name: text
                }
                KavBodyText {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: page.logic.scannedVehicle.unitLine
                    Accessible.name: text
                }
                KavBodyText {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: page.logic.scannedVehicle.ownerLine
                    wrapMode: Text.Wrap
                    Accessible.name: text
                }
                KavBodyText {
                    Layout.fillWidth: true
                    text: page.logic.scannedVehicle.statusLine
                    weight: Font.Bold
                    Accessible.name: text
                }
                BrutalButton {
                    expand: true
                    text: page.logic.scannedVehicle.actionLabel
                    icon: page.logic.scannedVehicle.inside ? "logout" : "login"
                    enabled: !page.logic.busy
                    onClicked: page.logic.registerVehicle()
                }
            }
        }
    }

    onWideChanged: {
        placeParts()
        keepScannerFocus()
    }
    Component.onCompleted: {
        placeParts()
        keepScannerFocus()
    }
    // Once the buildings have loaded, and after a validation, a
    // registration or a mode switch, the field has the keyboard again.
    Connections {
        target: page.logic
        function onBuildingsChanged() {
            // Once the form shows.
            Qt.callLater(page.keepScannerFocus)
        }
        function onBusyChanged() {
            if (!page.logic.busy)
                page.keepScannerFocus()
        }
        function onModeChanged() {
            page.keepScannerFocus()
        }
    }
}
