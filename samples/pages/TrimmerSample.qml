pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The GIF maker over a generated clip: short or long, held mid-drag, with
// its GIF prompt open or making a GIF (the loading overlay).
Item {
    id: root

    property bool longClip: false
    property bool midDrag: false
    property bool prompt: false
    property bool loading: false

    SampleTrimmer {
        id: sample
        longClip: root.longClip
        midDrag: root.midDrag
    }

    TrimmerPage {
        id: page
        anchors.fill: parent
        router: null
        pageKey: "trimmer"
        viewState: sample.viewState
    }

    Timer {
        interval: 200
        running: root.prompt || root.loading
        onTriggered: {
            if (root.prompt)
                page.promptAndSave()
            else
                page.viewState.saveVideo(true)
        }
    }
}
