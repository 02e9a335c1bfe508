import QtQuick
import Tavlo

// One row of a timeline page: a gap that fills on a tap, or a status under
// the filter rules with its actions; a hairline below, a tint when the
// keyboard selected it.
Item {
    id: row

    required property var item
    required property bool isGap
    required property bool gapLoading
    required property string gapError
    required property string key
    required property TimelineBuilder builder
    // The TimelinePage that holds the row.
    required property Item page
    property bool selected: false

    height: loader.implicitHeight + separator.height

    // The list reuses the row for another status: this one's actions must not stay open over it.
    ListView.onPooled: {
        if (row.page.openRow === row)
            row.page.openRow = null
    }

    // Lines and photos stay readable in a wide window: the row's content
    // keeps a column of at most this width in its middle.
    readonly property real columnWidth: Math.min(width, 720)

    Loader {
        id: loader
        x: Math.round((row.width - row.columnWidth) / 2)
        width: row.columnWidth
        sourceComponent: row.isGap ? gap : status
    }

    Component {
        id: gap
        GapStatusTile {
            loading: row.gapLoading
            errorText: row.gapError
            onLoad: row.page.loadGap(row.key)
        }
    }

    Component {
        id: status
        FilterableStatusTile {
            item: row.item
            builder: row.builder
            filters: row.page.filters ? row.page.filters.state : undefined
            selfUserId: row.page.selfUserId
            favorited: row.page.favorites
                ? row.page.favorites.state.showsFavorited(row.item.status.id, !!row.item.status.favorited)
                : !!row.item.status.favorited
            hoverActions: row.page.inPanel
            closed: row.page.openRow !== row
            onOpened: row.page.openRow = row
            onActionTriggered: (kind, item) => row.page.trigger(kind, item)
            onStatusTapped: item => row.page.openStatus(item)
            onPhotoTapped: item => row.page.openPhoto(item)
            onUserTapped: userId => row.page.openUser(userId)
        }
    }

    Rectangle {
        id: separator
        anchors.bottom: parent.bottom
        x: loader.x
        width: row.columnWidth
        height: loader.implicitHeight > 0 ? 1 : 0
        color: Theme.separator
    }

    Rectangle {
        anchors.fill: parent
        visible: row.selected
        color: Qt.alpha(Theme.tint, 0.08)
    }
}
