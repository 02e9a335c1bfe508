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
    // The appearance settings, unless a caller decides: liquid glass on
    // with frosted glass on is the frosted style.
    property bool liquid: Preferences.liquidGlass && !Preferences.frostedGlass
    property bool frosted: Preferences.frostedGlass
    default property alias content: holder.data

    // From the content's own sizes, not where it sits: content placed
    // against the capsule's edges would make the size chase itself. (The
    // linter of Qt 6.4 takes the Array constructor for a plain method.)
    implicitWidth: Math.max(48, Array.prototype.reduce.call(holder.children, // qmllint disable type
        (widest, child) => Math.max(widest, child.implicitWidth), 0))
    implicitHeight: Math.max(48, Array.prototype.reduce.call(holder.children, // qmllint disable type
        (highest, child) => Math.max(highest, child.implicitHeight), 0))

    readonly property real shapeRadius: Math.min(radius, width / 2, height / 2)

    Loader {
        anchors.fill: parent
        sourceComponent: root.liquid ? liquidGlass
                         : root.frosted ? frostedGlass
                         : root.plainCapsule ? plain : null
    }
    // Loader of Qt 6.4 refuses components of a file with `pragma ComponentBehavior:
    // Bound` (it makes each object in a context of its own), so this file is not
    // bound, and the linter cannot see that a component here reaches the ids of
    // this file, which it does.
    // qmllint disable unqualified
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
    // qmllint enable unqualified
    Item {
        id: holder
        anchors.fill: parent
    }
}
