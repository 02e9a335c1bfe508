pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// An account's round avatar from the image cache with the unread dot; a
// masked one, and one still loading, is a plain circle.
Item {
    id: root

    required property string url
    property int size: 40
    property bool masked: false
    property bool badge: false

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.surfaceContainerHighest
    }
    TimelineAvatar {
        anchors.fill: parent
        visible: !root.masked
        url: root.masked ? "" : root.url
        size: root.size
        // Taps belong to the row or the button the avatar sits in.
        enabled: false
    }
    Rectangle {
        visible: root.badge && !root.masked
        width: Math.round(root.size * 0.28)
        height: width
        radius: width / 2
        anchors.right: parent.right
        anchors.top: parent.top
        color: Theme.error
        border.width: 2
        border.color: Theme.surface
    }
}
