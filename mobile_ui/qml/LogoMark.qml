import QtQuick
import MobileUi

// The product mark: "KAV" in accent on black, then "ELO" in ink on accent.
// Sign-in pages use size 18 with padding 10 by 6; the drawer 13 with 6 by 3.
Row {
    id: root

    property int size: 18
    property int horizontalPadding: 10
    property int verticalPadding: 6

    spacing: 0
    Accessible.role: Accessible.StaticText
    Accessible.name: "Kavelo"

    Rectangle {
        width: prefix.implicitWidth + 2 * root.horizontalPadding
        height: prefix.implicitHeight + 2 * root.verticalPadding
        color: KavColors.ink

        // 1-px accent border on the top, left and bottom sides
        Rectangle { width: parent.width; height: 1; color: KavColors.accent }
        Rectangle { width: 1; height: parent.height; color: KavColors.accent }
        Rectangle { y: parent.height - 1; width: parent.width; height: 1; color: KavColors.accent }

        KavDisplayText {
            id: prefix
            anchors.centerIn: parent
            text: "KAV"
            size: root.size
            color: KavColors.accent
            Accessible.ignored: true
        }
    }
    Rectangle {
        width: rest.implicitWidth + 2 * root.horizontalPadding
        height: rest.implicitHeight + 2 * root.verticalPadding
        color: KavColors.accent

        KavDisplayText {
            id: rest
            anchors.centerIn: parent
            text: "ELO"
            size: root.size
            color: KavColors.ink
            Accessible.ignored: true
        }
    }
}
