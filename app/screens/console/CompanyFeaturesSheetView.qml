import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Console

// "Funcionalidades": the company's name, "Activar todo" / "Desactivar todo",
// one switch per module and "Guardar".
KavSheetFrame {
    id: view

    required property company company
    readonly property CompanyFeaturesSheet logic: CompanyFeaturesSheet {
        company: view.company
    }

    title: "Funcionalidades"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceS

            KavBodyText {
                Layout.fillWidth: true
                text: view.company.name
                weight: Font.Bold
                elide: Text.ElideRight
                Accessible.name: text
            }
            RowLayout {
                spacing: KavMetrics.spaceM

                KavTextButton {
                    text: "Activar todo"
                    onClicked: view.logic.enableAll()
                }
                KavTextButton {
                    text: "Desactivar todo"
                    onClicked: view.logic.disableAll()
                }
            }
            Repeater {
                model: view.logic.rows

                delegate: KavSwitch {
                    required property var modelData
                    Layout.fillWidth: true
                    text: modelData.label
                    checked: modelData.on
                    onToggled: checked => view.logic.setFeature(modelData.key, checked)
                }
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: view.logic.hasError
                message: view.logic.error
            }
            BrutalButton {
                Layout.topMargin: KavMetrics.spaceS
                expand: true
                text: "Guardar"
                loading: view.logic.saving
                enabled: !view.logic.saving
                onClicked: view.logic.submit()
            }
        }
    }
}
