pragma ComponentBehavior: Bound
import QtQuick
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
    // What lies under a backdrop that does not cover the glass (a list
    // shorter than its view): the page's background.
    property color backdropFill: Theme.background

    readonly property bool shadersRun: GraphicsInfo.api !== GraphicsInfo.Software
    readonly property bool frosted: shadersRun && backdrop !== null

    BackdropSource {
        id: behind
        glass: root
        backdrop: root.backdrop
        // The blur reads the mipmaps.
        mipmap: true
    }
    ShaderEffect {
        anchors.fill: parent
        visible: root.frosted
        fragmentShader: "qrc:/shaders/frostedglass.frag.qsb"
        property variant source: behind
        property size size: Qt.size(width, height)
        property real radius: root.radius
        property real blurRadius: root.blurRadius
        // The backdrop is drawn at the screen's pixel density.
        property real pixelRatio: Screen.devicePixelRatio
        property color tint: root.tint
        property color backdropFill: root.backdropFill
    }
    Rectangle {
        anchors.fill: parent
        visible: !root.frosted
        radius: Math.min(root.radius, width / 2, height / 2)
        color: root.tint
    }
}
