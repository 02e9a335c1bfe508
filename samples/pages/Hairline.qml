pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// An engraved divider on the page's surface, as lists draw between rows.
Column {
    DividerTone {
        id: tone
        separator: Theme.separator
        background: Theme.surface
    }
    Rectangle {
        width: parent.width
        height: 1
        color: tone.shadow
    }
    Rectangle {
        width: parent.width
        height: 1
        color: tone.lip
    }
}
