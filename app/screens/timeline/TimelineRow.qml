import QtQuick
import QtQuick.Controls
import Tavlo

// One row of a timeline page: a gap that fills on a tap, or a status under
// the filter rules with its actions; a hairline below, a ring when the
// keyboard selected it.
Item {
    id: row

    required property var item
    required property bool isGap
    required property bool gapLoading
    required property string gapError
    required property string key
    required property TimelineBuilder builder
    // What the page shows the row with: its filter rules and favourites
    // (none: nothing filtered, the status's own favourite), the signed-in
    // user, whether it lies in a panel (no swipes there), and whether this
    // row's actions are the page's open ones.
    property FilterCubit filters: null
    property FavoriteCubit favorites: null
    property string selfUserId
    property bool inPanel: false
    property bool actionsOpen: false
    property bool selected: false

    signal gapLoadRequested(string key)
    // The row's actions opened; the page closes any other row's.
    signal actionsOpened
    // The list took the row back while its actions were open.
    signal actionsPooled
    signal actionTriggered(int kind, var item)
    // "Filter..." in the status's menu.
    signal filterRequested(var item)

    // The status's menu, at a point of the row.
    function openMenu(x, y) {
        if (!row.isGap)
            rowMenu.popup(row, x, y)
    }

    height: loader.implicitHeight + separator.height

    // The list reuses the row for another status: this one's actions must not stay open over it.
    ListView.onPooled: {
        if (row.actionsOpen)
            row.actionsPooled()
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

    // Loader of Qt 6.4 refuses components of a file with `pragma ComponentBehavior:
    // Bound` (it makes each object in a context of its own), so this file is not
    // bound, and the linter cannot see that a component here reaches the ids of
    // this file, which it does.
    // qmllint disable unqualified
    Component {
        id: gap
        GapStatusTile {
            loading: row.gapLoading
            errorText: row.gapError
            onLoad: row.gapLoadRequested(row.key)
        }
    }

    Component {
        id: status
        FilterableStatusTile {
            item: row.item
            builder: row.builder
            filters: row.filters ? row.filters.state : undefined
            selfUserId: row.selfUserId
            favorited: row.favorites
                ? row.favorites.state.showsFavorited(row.item.status.id, !!row.item.status.favorited)
                : !!row.item.status.favorited
            swipes: !row.inPanel
            closed: !row.actionsOpen
            onOpened: row.actionsOpened()
            onActionTriggered: (kind, item) => row.actionTriggered(kind, item)
        }
    }
    // qmllint enable unqualified

    // A right click opens the status's menu; the tile's own taps are left clicks.
    TapHandler {
        acceptedButtons: Qt.RightButton
        // Taken at the press: the page's own right-click menu stays shut.
        gesturePolicy: TapHandler.ReleaseWithinBounds
        enabled: !row.isGap
        onTapped: point => row.openMenu(point.position.x, point.position.y)
    }
    Menu {
        id: rowMenu
        objectName: "statusRowMenu"
        PopupMenuItem {
            objectName: "statusRowFilter"
            text: qsTrId("filter-status-menu")
            onTriggered: row.filterRequested(row.item)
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

    // The keyboard's row: a faint tint inside a ring.
    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        visible: row.selected
        radius: 8
        color: Qt.alpha(Theme.tint, 0.06)
        border.width: 2
        border.color: Theme.primary
    }
}
