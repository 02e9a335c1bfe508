pragma ComponentBehavior: Bound
import QtQuick
import QtMultimedia
import Tavlo

// The trimmer's video, centred at its own shape; nothing before it is loaded.
// The first frame lies beneath the player's picture, which covers it once the
// player draws; where the platform's video output cannot start, the frame
// stays.
Item {
    id: root

    required property Trimmer trimmer

    VideoStill {
        anchors.fill: parent
        trimmer: root.trimmer
        visible: root.trimmer.loaded
    }
    VideoOutput {
        id: output
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
        visible: root.trimmer.loaded
    }
    Component.onCompleted: root.trimmer.showIn(output)
    // The player must not draw into an output that is gone.
    Component.onDestruction: {
        if (root.trimmer)
            root.trimmer.showIn(null)
    }
}
