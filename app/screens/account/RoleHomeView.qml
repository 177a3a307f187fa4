import QtQuick
import Kavelo

// The signed-in user's home, by role.
Item {
    id: root

    readonly property RoleHome home: RoleHome {}

    Loader {
        anchors.fill: parent
        source: root.home.pageUrl
    }
}
