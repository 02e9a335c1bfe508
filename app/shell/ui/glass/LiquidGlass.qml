pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// Liquid glass over what lies behind it: `backdrop` (a sibling drawn under
// the glass, never an ancestor of it) is bent at the rim, blurred, tinted
// and lit after `config`. Where the renderer runs no shaders it is a
// translucent fill of the glass colour.
Item {
    id: root

    property Item backdrop: null
    property real radius: height / 2
    property liquidGlassConfig config: glassStyle.config
    // What lies under a backdrop that does not cover the glass (a list
    // shorter than its view): the page's background.
    property color backdropFill: Theme.background

    readonly property bool shadersRun: GraphicsInfo.api !== GraphicsInfo.Software

    LiquidGlassButtonStyle {
        id: glassStyle
        dark: Theme.dark
    }

    BackdropSource {
        id: behind
        glass: root
        backdrop: root.backdrop
    }

    ShaderEffect {
        anchors.fill: parent
        visible: root.shadersRun
        fragmentShader: "qrc:/shaders/liquidglass.frag.qsb"
        property variant source: behind
        property size size: Qt.size(width, height)
        property real radius: root.radius
        property color glassColor: root.config.glassColor
        property real visibility: root.config.visibility
        property real thickness: root.config.thickness
        property real blurRadius: root.config.blur
        property real chromaticAberration: root.config.chromaticAberration
        property real lightAngle: root.config.lightAngle
        property real lightIntensity: root.config.lightIntensity
        property real ambientStrength: root.config.ambientStrength
        property real refractiveIndex: root.config.refractiveIndex
        property real saturation: root.config.saturation
        property real hasBackdrop: root.backdrop ? 1 : 0
        property color backdropFill: root.backdropFill
    }

    Rectangle {
        anchors.fill: parent
        visible: !root.shadersRun
        radius: Math.min(root.radius, width / 2, height / 2)
        color: root.config.glassColor
        border.width: 0.5
        border.color: Qt.rgba(1, 1, 1, Theme.dark ? 0.12 : 0.5)
    }
}
