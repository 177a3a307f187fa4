import QtQuick
import MobileUi

// The gate's page while the session is restored: a centred spinner.
Rectangle {
    color: KavTheme.palette.background
    Accessible.role: Accessible.Pane
    Accessible.name: "Cargando"

    KavSpinner {
        anchors.centerIn: parent
        width: 36
        height: 36
    }
}
