pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// A round avatar from the image cache, with a hairline border and a soft
// shadow.
Item {
    id: root

    required property string url
    property int size: 24

    signal tapped

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 1
        radius: width / 2
        color: Qt.alpha(Theme.shadow, 0.2)
    }

    Image {
        id: picture
        anchors.fill: parent
        source: root.url ? "image://cached/" + encodeURIComponent(root.url) : ""
        sourceSize.width: root.size * 2
        sourceSize.height: root.size * 2
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        visible: false
    }

    RoundedClip {
        anchors.fill: parent
        image: picture
        radius: root.size / 2
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 1
        border.color: Theme.outlineVariant
    }

    // Its own tap only: not the row's under it.
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: root.tapped()
    }
}
