pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The look of one sliding panel around its page: the theme's surface in a
// rounded shape with shadows that grow as the panel slides in, and, while
// its page takes no input (a peeking strip, a panel mostly covered), a grip
// at its left edge and the dim the stack decides. The stack places it,
// holds the page in "panelContent" and takes the clicks that bring it forward.
Item {
    id: root

    property SlidingPanelStack stack: null
    property int depth: 0
    property bool takesInput: true
    property real dim: 0
    property real elevation: 1

    readonly property color shade: Theme.scrim.a > 0 ? Theme.scrim : "black"

    // The two soft shadows (blur 16e at offset 4e, blur 4e at offset e), as
    // widening translucent outlines, which need no shader.
    Repeater {
        model: root.elevation > 0 ? 16 : 0
        Rectangle {
            required property int index
            readonly property real spread: (index + 1) * root.elevation
            readonly property real fade: 1 - index / 16
            readonly property real near: index < 4 ? 0.5 * (1 - index / 4) : 0
            x: -spread
            y: -spread + (index < 4 ? root.elevation : 4 * root.elevation)
            width: root.width + 2 * spread
            height: root.height + 2 * spread
            radius: surface.radius + spread
            color: "transparent"
            border.width: Math.max(1, root.elevation)
            border.color: Qt.rgba(root.shade.r, root.shade.g, root.shade.b,
                                  Math.min(0.12 * root.elevation, 0.12) * (0.25 * fade * fade + near) / 4)
        }
    }
    Rectangle {
        id: surface
        anchors.fill: parent
        radius: 12
        color: Theme.surface
    }
    Item {
        objectName: "panelContent"
        anchors.fill: parent
        clip: true
    }
    Rectangle {
        anchors.fill: parent
        radius: surface.radius
        visible: root.dim > 0
        color: Qt.rgba(root.shade.r, root.shade.g, root.shade.b, root.dim)
    }
    Rectangle {
        visible: !root.takesInput
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 4
        height: 48
        radius: 2
        color: Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.12)
    }
}
