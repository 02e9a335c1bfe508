import QtQuick
import Qt5Compat.GraphicalEffects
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
    Image {
        id: picture
        anchors.fill: parent
        source: !root.masked && root.url ? "image://cached/" + encodeURIComponent(root.url) : ""
        sourceSize: Qt.size(root.size * 2, root.size * 2)
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        visible: false
    }
    OpacityMask {
        anchors.fill: parent
        visible: picture.status === Image.Ready
        source: picture
        maskSource: Rectangle {
            width: root.size
            height: root.size
            radius: root.size / 2
        }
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
