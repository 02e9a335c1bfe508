pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The hover and press tint over a control: its content colour at 8 % while
// hovered, 12 % while pressed.
Rectangle {
    property bool hovered: false
    property bool pressed: false
    property color tint: Theme.onSurface

    anchors.fill: parent
    radius: (parent as Rectangle).radius
    color: tint
    opacity: pressed ? 0.12 : hovered ? 0.08 : 0
    Behavior on opacity { NumberAnimation { duration: 100 } }
}
