pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// An engraved hairline: a shadow line over a lip of light, each a few
// lightness steps off the background.
Column {
    id: root

    property color background: Theme.background

    DividerTone {
        id: tone
        separator: Theme.separator
        background: root.background
    }

    Rectangle {
        width: root.width
        height: 0.5
        color: tone.shadow
    }
    Rectangle {
        width: root.width
        height: 0.5
        color: tone.lip
    }
}
