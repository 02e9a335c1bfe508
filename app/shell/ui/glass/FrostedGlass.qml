import QtQuick
import Qt5Compat.GraphicalEffects
import Tavlo

// Frosted glass: a blur of `backdrop` (a sibling drawn under the glass)
// under a translucent tint of the surface colour, in a rounded shape. Where
// the renderer runs no shaders it is the translucent tint alone.
Item {
    id: root

    property Item backdrop: null
    property real radius: height / 2
    property real blurRadius: 24
    property color tint: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.72)

    readonly property bool shadersRun: GraphicsInfo.api !== GraphicsInfo.Software

    Item {
        id: blurred
        anchors.fill: parent
        visible: false

        BackdropSource {
            id: behind
            anchors.fill: parent
            glass: root
            backdrop: root.backdrop
        }
        FastBlur {
            anchors.fill: parent
            source: behind
            radius: root.blurRadius
        }
        Rectangle {
            anchors.fill: parent
            color: root.tint
        }
    }
    Rectangle {
        id: shape
        anchors.fill: parent
        radius: Math.min(root.radius, width / 2, height / 2)
        visible: false
    }
    OpacityMask {
        anchors.fill: parent
        visible: root.shadersRun && root.backdrop !== null
        source: blurred
        maskSource: shape
    }
    Rectangle {
        anchors.fill: parent
        visible: !root.shadersRun || root.backdrop === null
        radius: shape.radius
        color: root.tint
    }
}
