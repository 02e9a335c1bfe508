pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The icon colours of controls drawn over photos and video: the dark
// theme's, whatever the current theme.
QtObject {
    readonly property color color: Theme.forcedDark.onSurface
    readonly property color secondaryColor: Theme.forcedDark.onSurfaceVariant
    readonly property real size: 24
}
