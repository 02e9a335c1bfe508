pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tavlo

// A switch's stadium track with a round handle that grows and moves right
// when on; the switch and the switch row both draw it.
Rectangle {
    id: track

    required property T.AbstractButton button

    implicitWidth: 52
    implicitHeight: 32
    radius: height / 2
    opacity: track.button.enabled ? 1 : 0.38
    color: track.button.checked ? Theme.primary : Theme.surfaceContainerHighest
    border.width: track.button.checked ? 0 : 2
    border.color: Theme.onSurfaceVariant

    Rectangle {
        readonly property real size: track.button.down ? 28 : track.button.checked ? 24 : 16
        width: size
        height: size
        radius: size / 2
        readonly property real inset: (parent.height - height) / 2
        x: track.button.checked ? parent.width - width - inset : inset
        y: (parent.height - height) / 2
        color: track.button.checked ? Theme.onPrimary : Theme.onSurfaceVariant

        Behavior on x {
            enabled: !track.button.down
            NumberAnimation { duration: 120 }
        }
    }
    FocusRing {
        visible: track.button.visualFocus
        cornerRadius: track.radius
    }
}
