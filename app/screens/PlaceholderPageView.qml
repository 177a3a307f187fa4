import QtQuick
import MobileUi

// The page of a navigation entry whose screen the App does not have yet.
Item {
    id: page

    required property string label
    property string buildingId
    property string role

    Rectangle {
        anchors.fill: parent
        color: KavTheme.palette.background
    }
    KavEmptyState {
        anchors.centerIn: parent
        width: parent.width - 2 * KavMetrics.pagePadding
        icon: "🚧"
        title: page.label
        message: "Esta sección estará disponible pronto."
    }
}
