pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// Our greeting: three speech bubbles in the theme's accents, the last one
// typing; now and then they fade away and pop up again one after the other.
Item {
    id: root

    property bool running: visible

    implicitWidth: 240
    implicitHeight: 84

    readonly property var tints: [Theme.primary, Theme.tertiary, Theme.secondary]

    Row {
        anchors.centerIn: parent
        spacing: 14

        Repeater {
            model: 3

            Item {
                id: bubble

                required property int index
                readonly property bool typing: index === 2

                width: typing ? 72 : 44 + index * 8
                height: 40
                transformOrigin: Item.Bottom

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: root.tints[bubble.index]
                }
                // The tail points down to where the bubble came from.
                Rectangle {
                    width: 12
                    height: 12
                    x: bubble.index === 2 ? parent.width - 22 : 10
                    y: parent.height - 8
                    rotation: 45
                    color: root.tints[bubble.index]
                }
                Row {
                    anchors.centerIn: parent
                    spacing: 6
                    visible: bubble.typing

                    Repeater {
                        model: 3
                        Rectangle {
                            id: dot
                            required property int index
                            width: 8
                            height: 8
                            radius: 4
                            color: Theme.onPrimary

                            SequentialAnimation on y {
                                running: root.running && bubble.typing
                                loops: Animation.Infinite
                                PauseAnimation { duration: dot.index * 140 }
                                NumberAnimation { from: 0; to: -6; duration: 260; easing.type: Easing.OutQuad }
                                NumberAnimation { from: -6; to: 0; duration: 260; easing.type: Easing.InQuad }
                                PauseAnimation { duration: (2 - dot.index) * 140 + 200 }
                            }
                        }
                    }
                }

                // Shown at first; then away and back, one bubble after the other.
                SequentialAnimation {
                    running: root.running
                    loops: Animation.Infinite

                    PauseAnimation { duration: 2600 - bubble.index * 320 }
                    ParallelAnimation {
                        NumberAnimation { target: bubble; property: "opacity"; to: 0; duration: 360 }
                        NumberAnimation { target: bubble; property: "scale"; to: 0.8; duration: 360; easing.type: Easing.InCubic }
                    }
                    PauseAnimation { duration: 300 + bubble.index * 320 }
                    ParallelAnimation {
                        NumberAnimation { target: bubble; property: "scale"; from: 0.3; to: 1; duration: 420; easing.type: Easing.OutBack }
                        NumberAnimation { target: bubble; property: "opacity"; from: 0; to: 1; duration: 200 }
                    }
                }
            }
        }
    }
}
