pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// One swipe action of a status row: its colour, and its icon growing with the
// opening pane and bouncing once the pane is nearly open.
Rectangle {
    id: root

    required property StatusRowActions rules
    required property int kind
    // 0, 1 or 2 from the tile's edge; 2 bounces first.
    required property int position
    property bool favorited: false
    property alias slideFraction: scale.slideFraction

    signal triggered

    color: root.rules.backgroundOf(kind, Theme.error)
    Accessible.role: Accessible.Button
    Accessible.name: root.rules.accessibleNameOf(kind, favorited)

    SlidableActionScale {
        id: scale
        position: root.position
        onBounceStarted: bounce.restart()
        onBounceReset: bounce.stop()
    }

    SequentialAnimation {
        id: bounce
        PauseAnimation {
            duration: scale.bounceDelay
        }
        NumberAnimation {
            target: scale
            property: "bounceElapsed"
            from: 0
            to: scale.bounceDuration
            duration: scale.bounceDuration
        }
    }

    AppIcon {
        anchors.centerIn: parent
        width: 24
        height: 24
        scale: scale.scale
        name: root.rules.iconOf(root.kind, root.favorited)
        color: root.kind === StatusRowActions.Delete ? Theme.onError : "white"
    }

    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: root.triggered()
    }
}
