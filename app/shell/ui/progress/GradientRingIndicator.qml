pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The application's activity indicator: eight dots in the theme's accent
// colours that fill with a progress, or run round without one (progress
// below 0).
Item {
    id: root

    property real size: 36
    property real progress: -1

    implicitWidth: size
    implicitHeight: size

    GradientRingPainter {
        anchors.fill: parent
        progress: root.progress
        colors: [Theme.primary, Theme.secondary, Theme.tertiary]

        NumberAnimation on phase {
            from: 0
            to: 1
            duration: 1200
            loops: Animation.Infinite
            running: root.progress < 0 && root.visible && WindowActivity.animationsRunning
        }
    }
}
