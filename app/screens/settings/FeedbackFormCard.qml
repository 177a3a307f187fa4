import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Settings
import Kavelo.Community

// "Enviar comentario": an error or a suggestion for the platform's team,
// with a title and a description, in a card of the configuration page.
BrutalCard {
    id: card

    readonly property FeedbackForm logic: FeedbackForm {
        onCleared: {
            titleField.text = "";
            descriptionField.text = "";
        }
    }

    ColumnLayout {
        spacing: KavMetrics.spaceM

        KavBodyText {
            Layout.fillWidth: true
            text: "¿Encontraste un error o tienes una idea? Cuéntale al equipo de la plataforma."
            size: 12
            opacity: 0.6
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        ChipOptionRow {
            Layout.fillWidth: true
            options: card.logic.typeChips
            enabled: !card.logic.loading
            onChosen: value => card.logic.type = value
        }
        KavFormField {
            Layout.fillWidth: true
            label: "Título"
            required: true

            KavTextField {
                id: titleField
                objectName: "feedbackTitle"
                readOnly: card.logic.loading
                onTextChanged: card.logic.title = text
            }
        }
        KavFormField {
            Layout.fillWidth: true
            label: "Descripción"
            required: true

            KavTextField {
                id: descriptionField
                objectName: "feedbackDescription"
                lines: 3
                readOnly: card.logic.loading
                onTextChanged: card.logic.description = text
            }
        }
        KavErrorAlert {
            Layout.fillWidth: true
            visible: card.logic.hasError
            message: card.logic.error
        }
        BrutalButton {
            Layout.fillWidth: true
            expand: true
            text: "Enviar comentario"
            variant: BrutalButtonVariant.Secondary
            loading: card.logic.loading
            onClicked: card.logic.send()
        }
    }
}
