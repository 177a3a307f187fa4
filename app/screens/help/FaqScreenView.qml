import QtQuick
import QtQuick.Layouts
import MobileUi
import Kavelo
import Kavelo.Help

// "Preguntas frecuentes": the search row, then each category's questions in
// one card. The search applies on "Buscar" or on submit.
Rectangle {
    id: page

    property string role

    readonly property FaqScreen logic: FaqScreen {
        role: page.role
    }

    color: KavTheme.palette.background

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * KavMetrics.pagePadding
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: content
            x: KavMetrics.pagePadding
            y: KavMetrics.pagePadding
            width: scroller.width - 2 * KavMetrics.pagePadding
            spacing: KavMetrics.spaceM

            KavPageHeader {
                Layout.fillWidth: true
                title: "Preguntas frecuentes"
                subtitle: "Guías rápidas de la plataforma"
            }
            KavTextField {
                Layout.fillWidth: true
                leadingIcon: "search"
                searchField: true
                placeholderText: "Busca por palabra clave..."
                enterKeyType: Qt.EnterKeySearch
                text: page.logic.queryText
                onTextChanged: page.logic.queryText = text
                onSubmitted: page.logic.search()
            }
            KavTextButton {
                Layout.alignment: Qt.AlignRight
                text: "Buscar"
                onClicked: page.logic.search()
            }
            KavEmptyState {
                Layout.fillWidth: true
                Layout.preferredHeight: 260
                visible: page.logic.empty
                icon: "❓"
                title: "Sin resultados"
                message: "Prueba con otra palabra clave."
            }
            Repeater {
                model: page.logic.categories

                ColumnLayout {
                    id: category
                    required property faqCategory modelData
                    Layout.fillWidth: true
                    spacing: KavMetrics.spaceS

                    KavEyebrowText {
                        text: category.modelData.title.toLocaleUpperCase()
                    }
                    BrutalCard {
                        Layout.fillWidth: true
                        padding: 0

                        Column {
                            Repeater {
                                model: category.modelData.items

                                FaqTile {
                                    required property faqItem modelData
                                    required property int index
                                    width: parent.width
                                    entry: modelData
                                    divided: index > 0
                                    readonly property string key: page.logic.itemKey(category.modelData.title,
                                                                                      modelData.question)
                                    open: page.logic.openItem === key
                                    onToggled: page.logic.toggle(key)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
