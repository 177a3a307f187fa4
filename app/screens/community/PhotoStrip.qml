pragma ComponentBehavior: Bound

import QtQuick
import MobileUi
import Kavelo
import Kavelo.Community

// A horizontal strip of square thumbnails loaded from image URLs, each with
// a bordered frame that shows an image icon until (or unless) it loads.
ListView {
    id: root

    property int thumbSize: 72
    property string accessibleName: "Foto"

    implicitHeight: thumbSize
    orientation: ListView.Horizontal
    spacing: KavMetrics.spaceS
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    delegate: Rectangle {
        id: thumb
        required property string modelData
        required property int index
        width: root.thumbSize
        height: root.thumbSize
        color: KavTheme.palette.surfaceMuted
        border.width: KavMetrics.borderWidth
        border.color: KavTheme.palette.border
        Accessible.role: Accessible.Graphic
        Accessible.name: root.accessibleName + " " + (index + 1)

        KavIcon {
            anchors.centerIn: parent
            visible: image.status !== Image.Ready
            name: "image"
            size: 24
            opacity: 0.5
        }
        Image {
            id: image
            anchors.fill: parent
            anchors.margins: KavMetrics.borderWidth
            source: thumb.modelData
            sourceSize.width: root.thumbSize * 2
            sourceSize.height: root.thumbSize * 2
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            clip: true
        }
    }
}
