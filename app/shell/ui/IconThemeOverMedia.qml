pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The icon colours of controls drawn over photos and video: the dark
// theme's light ones, whatever the current theme, or over bright media the
// dark ones of a light theme.
QtObject {
    property bool brightMedia: false
    readonly property color color: brightMedia ? Theme.forcedDark.onInverseSurface : Theme.forcedDark.onSurface
    readonly property color secondaryColor: brightMedia ? Theme.forcedDark.inverseSurface
        : Theme.forcedDark.onSurfaceVariant
    readonly property real size: 24
}
