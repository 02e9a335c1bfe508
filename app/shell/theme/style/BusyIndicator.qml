pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tavlo

// Twelve dots in a ring, fading round in the accent colour.
T.BusyIndicator {
    id: control

    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding

    padding: 4

    contentItem: Item {
        id: ring

        readonly property int dots: 12
        property int lead

        implicitWidth: 36
        implicitHeight: 36
        opacity: control.running ? 1 : 0
        Behavior on opacity {
            NumberAnimation { duration: 200 }
        }

        NumberAnimation on lead {
            running: control.visible && control.running && WindowActivity.animationsRunning
            from: 0
            to: ring.dots
            duration: 1000
            loops: Animation.Infinite
        }

        Repeater {
            model: ring.dots
            Rectangle {
                required property int index
                readonly property real angle: index / ring.dots * 2 * Math.PI
                readonly property int age: (ring.lead - index + ring.dots) % ring.dots
                width: ring.width / 8
                height: width
                radius: width / 2
                x: ring.width / 2 + Math.sin(angle) * (ring.width / 2 - width / 2) - width / 2
                y: ring.height / 2 - Math.cos(angle) * (ring.height / 2 - height / 2) - height / 2
                color: Theme.primary
                opacity: 1 - age / ring.dots * 0.85
            }
        }
    }
}
