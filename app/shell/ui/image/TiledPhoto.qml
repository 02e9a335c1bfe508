import QtQuick
import Tavlo

// A tall image drawn in strips, with a placeholder in its place until the
// strips are ready, and for good when the file does not decode or is too
// large.
Item {
    id: root

    property alias source: strips.source
    readonly property alias status: strips.status
    property Component placeholder: defaultPlaceholder

    implicitWidth: strips.status === TiledImage.Ready ? strips.implicitWidth : 0
    implicitHeight: strips.status === TiledImage.Ready ? strips.implicitHeight : 0

    TiledImage {
        id: strips
    }
    Loader {
        anchors.fill: parent
        active: strips.status !== TiledImage.Ready
        sourceComponent: root.placeholder
    }
    Component {
        id: defaultPlaceholder
        Rectangle {
            color: Theme.surfaceContainerHigh
            AppIcon {
                anchors.centerIn: parent
                name: "photo"
                color: Theme.onSurfaceVariant
            }
        }
    }
}
