pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// Our greeting: three speech bubbles in the theme's accents, the last one
// typing; now and then they fade away and pop up again one after the other.
// The clock steps them at a slow rate and only while the window is looked at.
Item {
    id: root

    property bool running: visible && WindowActivity.animationsRunning

    implicitWidth: 240
    implicitHeight: 84

    readonly property var tints: [Theme.primary, Theme.tertiary, Theme.secondary]

    WelcomeAnimationClock {
        id: clock
        running: root.running
    }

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
                opacity: clock.bubbleOpacities[index]
                scale: clock.bubbleScales[index]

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
                            y: -clock.dotRises[index]
                        }
                    }
                }
            }
        }
    }
}
