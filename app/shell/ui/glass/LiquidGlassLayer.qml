import QtQuick
import Tavlo

// A capsule behind controls: liquid glass when that setting is on, frosted
// glass with only the frosted setting on, else a plain capsule.
Item {
    id: root

    property Item backdrop: null
    property real radius: 999
    // Without glass settings: a plain capsule, or nothing (controls in a
    // plain bar sit on the bar itself).
    property bool plainCapsule: true
    // The appearance settings, unless a caller decides.
    property bool liquid: Preferences.liquidGlass
    property bool frosted: Preferences.frostedGlass
    default property alias content: holder.data

    implicitWidth: Math.max(48, holder.childrenRect.width)
    implicitHeight: Math.max(48, holder.childrenRect.height)

    readonly property real shapeRadius: Math.min(radius, width / 2, height / 2)

    Loader {
        anchors.fill: parent
        sourceComponent: root.liquid ? liquidGlass
                         : root.frosted ? frostedGlass
                         : root.plainCapsule ? plain : null
    }
    Component {
        id: liquidGlass
        AppleLiquidGlassEdge {
            radius: root.shapeRadius
            LiquidGlass {
                anchors.fill: parent
                backdrop: root.backdrop
                radius: root.shapeRadius
            }
        }
    }
    Component {
        id: frostedGlass
        FrostedGlass {
            backdrop: root.backdrop
            radius: root.shapeRadius
        }
    }
    Component {
        id: plain
        Rectangle {
            radius: root.shapeRadius
            color: Theme.surfaceContainerHigh
        }
    }
    Item {
        id: holder
        anchors.fill: parent
    }
}
