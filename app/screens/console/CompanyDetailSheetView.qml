import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console

// A company's detail: its name and address, and the way to its status,
// modules and data sheets.
KavSheetFrame {
    id: view

    required property company company
    readonly property CompanyDetailSheet logic: CompanyDetailSheet {
        company: view.company
    }

    implicitWidth: 390

    ColumnLayout {
        spacing: KavMetrics.spaceM

        KavDisplayText {
            Layout.fillWidth: true
            text: view.company.name
            size: 22
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        KavBodyText {
            Layout.fillWidth: true
            Layout.bottomMargin: KavMetrics.spaceS
            text: view.company.address
            size: 13
            opacity: 0.6
            Accessible.name: text
        }
        BrutalButton {
            expand: true
            icon: "toggle_on"
            text: "Cambiar estado"
            variant: BrutalButtonVariant.Secondary
            onClicked: view.logic.choose("status")
        }
        BrutalButton {
            expand: true
            icon: "tune"
            text: "Funcionalidades"
            variant: BrutalButtonVariant.Secondary
            onClicked: view.logic.choose("features")
        }
        BrutalButton {
            expand: true
            icon: "edit"
            text: "Editar datos"
            variant: BrutalButtonVariant.Secondary
            onClicked: view.logic.choose("edit")
        }
    }
}
