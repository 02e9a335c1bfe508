import QtQuick
import Tavlo

// A status row under the user's filter rules: the tile, nothing, or a notice
// that a tap turns into the tile.
Item {
    id: root

    required property var item
    required property TimelineBuilder builder
    property var filters
    property bool neverHide: false
    // Passed on to the row's actions.
    property string selfUserId
    property bool favorited: false
    property bool swipes: true
    property bool closed: false

    signal opened
    signal actionTriggered(int kind, var item)

    implicitHeight: row.look === FilteredRow.Tile ? tile.implicitHeight
        : row.look === FilteredRow.Notice ? 30 : 0
    visible: row.look !== FilteredRow.Hidden

    FilteredRow {
        id: row
        item: root.item
        neverHide: root.neverHide
        hideFilteredContent: Preferences.hideFilteredContent
    }

    // Without rules from the page nothing is filtered.
    Binding {
        target: row
        property: "filters"
        value: root.filters
        when: root.filters !== undefined
    }

    Text {
        anchors.centerIn: parent
        visible: row.look === FilteredRow.Notice
        text: row.noticeText
        color: Theme.secondaryText
        font.pixelSize: CommonTextStyle.footnote.pixelSize

        TapHandler {
            onTapped: row.reveal()
        }
    }

    // Loader of Qt 6.4 refuses components of a file with `pragma ComponentBehavior:
    // Bound` (it makes each object in a context of its own), so this file is not
    // bound, and the linter cannot see that a component here reaches the ids of
    // this file, which it does.
    // qmllint disable unqualified
    Loader {
        id: tile
        width: parent.width
        active: row.look === FilteredRow.Tile
        sourceComponent: SlidableStatusTile {
            item: root.item
            builder: root.builder
            selfUserId: root.selfUserId
            favorited: root.favorited
            swipes: root.swipes
            closed: root.closed
            onOpened: root.opened()
            onActionTriggered: (kind, item) => root.actionTriggered(kind, item)
        }
    }
    // qmllint enable unqualified
}
