pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// A shadow under a floating card, drawn as widening translucent outlines that
// fade out, so that it needs no shader (the software renderer draws it too).
Item {
    id: shadow

    readonly property int depth: 10

    z: -1
    anchors.fill: parent

    Repeater {
        model: shadow.depth
        Rectangle {
            required property int index
            readonly property real fade: 1 - index / shadow.depth
            anchors.fill: parent
            anchors.margins: -(index + 1)
            anchors.topMargin: -(index + 1) + 3
            anchors.bottomMargin: -(index + 1) - 3
            radius: (shadow.parent as Rectangle).radius + index + 1
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(Theme.shadow.r, Theme.shadow.g, Theme.shadow.b, 0.5 * 0.35 * fade * fade)
        }
    }
}
