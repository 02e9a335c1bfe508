pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The app bar's way to the drafts: nothing while the draft box is empty; a
// glowing ring around it while a draft is being posted.
Item {
    id: root

    // The account activity holder; without one nothing is known to be posting.
    property var activity: null
    readonly property bool posting: !!activity && activity.state.hasPostingDrafts
    readonly property bool hasDrafts: drafts.count > 0

    signal pressed

    implicitWidth: 36
    implicitHeight: 36
    visible: hasDrafts
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("common-drafts")

    DraftBoxCount {
        id: drafts
    }
    // Deleting a draft changes the holder's state without an announcement.
    Connections {
        target: root.activity
        ignoreUnknownSignals: true
        function onStateChanged() {
            drafts.recount()
        }
    }

    Rectangle {
        id: glow
        anchors.centerIn: parent
        width: 36 + 2 * 4
        height: width
        radius: width / 2
        color: "transparent"
        border.width: 4
        opacity: root.posting ? 0.8 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation {
                duration: 200
            }
        }

        SequentialAnimation on border.color {
            running: glow.visible && WindowActivity.animationsRunning
            loops: Animation.Infinite
            ColorAnimation {
                to: Theme.primary
                duration: 333
            }
            ColorAnimation {
                to: Theme.tertiary
                duration: 333
            }
            ColorAnimation {
                to: Theme.secondary
                duration: 334
            }
        }
    }

    AppIcon {
        anchors.centerIn: parent
        name: "drafts"
        color: Theme.onSurface
    }

    TapHandler {
        onTapped: root.pressed()
    }
}
