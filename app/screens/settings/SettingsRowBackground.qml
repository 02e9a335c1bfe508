pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The background of a clickable settings row: a tint while hovered or
// pressed, and a frame while it has the keyboard focus.
Rectangle {
    id: root

    required property AbstractButton control

    color: root.control.down ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.08)
        : root.control.hovered ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.04)
        : "transparent"

    Rectangle {
        anchors.fill: parent
        visible: root.control.visualFocus
        color: "transparent"
        border.width: 2
        border.color: Theme.primary
    }
}
