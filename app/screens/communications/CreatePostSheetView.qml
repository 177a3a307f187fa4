import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Communications

// "Nueva noticia": title, content, the optional image URL, the error and
// "Publicar noticia".
KavSheetFrame {
    id: view

    required property string buildingId
    readonly property CreatePostSheet logic: CreatePostSheet {
        buildingId: view.buildingId
    }

    title: "Nueva noticia"
    implicitWidth: 390

    KavSheetScroll {
        form: ColumnLayout {
            spacing: KavMetrics.spaceL

            KavFormField {
                Layout.fillWidth: true
                label: "Título"
                required: true

                KavTextField {
                    text: view.logic.title
                    onTextChanged: view.logic.title = text
                    readOnly: view.logic.loading
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "Contenido"
                required: true

                KavTextField {
                    lines: 4
                    text: view.logic.content
                    onTextChanged: view.logic.content = text
                    readOnly: view.logic.loading
                }
            }
            KavFormField {
                Layout.fillWidth: true
                label: "URL de imagen (opcional)"

                KavTextField {
                    text: view.logic.imageUrl
                    onTextChanged: view.logic.imageUrl = text
                    inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                    autocorrect: false
                    readOnly: view.logic.loading
                }
            }
            KavErrorAlert {
                Layout.fillWidth: true
                visible: view.logic.hasError
                message: view.logic.error
            }
            BrutalButton {
                expand: true
                text: "Publicar noticia"
                loading: view.logic.loading
                enabled: !view.logic.loading
                onClicked: view.logic.submit()
            }
        }
    }
}
