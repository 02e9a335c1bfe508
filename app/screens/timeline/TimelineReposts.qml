pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The repost levels of a status, one under another, each behind a rule on
// its leading side; their mentions and links open as the builder says.
Column {
    id: root

    required property TimelineBuilder builder
    property var levels: []

    // A click on a level's text away from its spans.
    signal textTapped

    spacing: 4

    Repeater {
        model: root.levels

        delegate: Item {
            id: repostLevel

            required property var modelData

            width: root.width
            implicitHeight: level.implicitHeight + 8

            Rectangle {
                width: 1
                height: parent.height
                color: Theme.separator
            }

            StatusText {
                id: level
                x: 8
                y: 4
                width: parent.width - 8
                spans: repostLevel.modelData.children
                handler: root.builder.linkHandler
                onTapped: root.textTapped()
                color: Theme.secondaryText
            }
        }
    }
}
