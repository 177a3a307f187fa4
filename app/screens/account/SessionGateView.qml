import QtQuick
import Kavelo

// The root page: the page the gate picks for the session status. A status
// change swaps the whole page, dropping what it held.
Item {
    id: root

    readonly property SessionGate gate: SessionGate {}

    Loader {
        id: loader
        anchors.fill: parent
        source: root.gate.pageUrl
    }
}
