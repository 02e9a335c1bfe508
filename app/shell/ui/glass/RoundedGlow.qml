pragma ComponentBehavior: Bound
import QtQuick

// This item's rounded shape blurred outwards by glowRadius: a soft shadow
// or glow, drawn in one shader pass without an offscreen layer. Where the
// renderer runs no shaders there is none.
Item {
    id: root

    property real glowRadius: 8
    // The corner radius of the glow's outer edge: the shape's own radius
    // plus glowRadius.
    property real cornerRadius: glowRadius
    property color color: "black"

    ShaderEffect {
        x: -root.glowRadius
        y: -root.glowRadius
        width: root.width + 2 * root.glowRadius
        height: root.height + 2 * root.glowRadius
        visible: GraphicsInfo.api !== GraphicsInfo.Software && root.width > 0 && root.height > 0
        fragmentShader: "qrc:/shaders/roundedglow.frag.qsb"

        property size size: Qt.size(width, height)
        property size shapeSize: Qt.size(root.width, root.height)
        property real shapeRadius: Math.max(0, Math.min(root.cornerRadius - root.glowRadius, root.width / 2,
                                                        root.height / 2))
        // The glow fades out about glowRadius from the shape's edge.
        property real sigma: Math.max(root.glowRadius / 2, 0.5)
        property color color: root.color
    }
}
