pragma ComponentBehavior: Bound
import QtQuick

// An Image (kept invisible) drawn inside rounded corners as it would fill
// this item with Image.PreserveAspectCrop and its alignment. A single shader
// pass over the image's own texture: no mask item, no offscreen layer, so a
// list can build many of them while it scrolls.
ShaderEffect {
    id: root

    required property Image image
    property real radius: 0
    // Drawn under the picture inside the same corners: a backing for
    // transparent pictures without a layer of its own.
    property color fill: "transparent"

    readonly property real cropScale: image.implicitWidth > 0 && image.implicitHeight > 0
        ? Math.max(width / image.implicitWidth, height / image.implicitHeight) : 1
    readonly property real shownWidth: image.implicitWidth > 0
        ? Math.min(1, width / (image.implicitWidth * cropScale)) : 1
    readonly property real shownHeight: image.implicitHeight > 0
        ? Math.min(1, height / (image.implicitHeight * cropScale)) : 1

    property Image source: image
    property size size: Qt.size(width, height)
    property rect shownRect: Qt.rect(
        image.horizontalAlignment === Image.AlignLeft ? 0
            : image.horizontalAlignment === Image.AlignRight ? 1 - shownWidth : (1 - shownWidth) / 2,
        image.verticalAlignment === Image.AlignTop ? 0
            : image.verticalAlignment === Image.AlignBottom ? 1 - shownHeight : (1 - shownHeight) / 2,
        shownWidth, shownHeight)

    visible: image.status === Image.Ready
    fragmentShader: "qrc:/shaders/roundedclip.frag.qsb"
}
