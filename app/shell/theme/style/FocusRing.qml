pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The keyboard-focus outline drawn around a control, outside its shape so it
// shows on any background.
Rectangle {
    property Item target: parent
    property real cornerRadius: 0
    // How far the ring lies outside the target.
    property real outset: 3

    anchors.fill: target
    anchors.margins: -outset
    radius: cornerRadius + outset
    color: "transparent"
    border.width: 2
    border.color: Theme.primary
}
