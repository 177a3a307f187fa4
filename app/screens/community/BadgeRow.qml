pragma ComponentBehavior: Bound

import QtQuick
import MobileUi
import Kavelo
import Kavelo.Community

// Status badges side by side, wrapping when the row is full.
Flow {
    id: root

    property var badges: []

    spacing: KavMetrics.spaceS

    Repeater {
        model: root.badges

        delegate: StatusBadge {
            required property badgeText modelData
            text: modelData.text
            variant: modelData.variant
        }
    }
}
