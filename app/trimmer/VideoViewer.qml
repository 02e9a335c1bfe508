pragma ComponentBehavior: Bound
import QtQuick
import QtMultimedia
import Tavlo

// The trimmer's video, centred at its own shape; nothing before it is loaded.
Item {
    id: root

    required property Trimmer trimmer

    VideoOutput {
        id: output
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
        visible: root.trimmer.loaded
    }
    Component.onCompleted: root.trimmer.showIn(output)
}
