pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// One row of a detail tab: the main status on its card, or a reply or thread
// status as timelines draw it; the last reply carries the replies' seam.
Item {
    id: root

    required property int index
    required property string key
    required property StatusDetailSections sections
    required property TimelineBuilder builder
    required property FilterCubit filters
    required property FavoriteCubit favorites
    required property string selfUserId
    required property bool hasOriginalTab
    property bool actionsOpen: false

    readonly property bool isMain: index === sections.mainIndex
    readonly property bool isLastReply: sections.found && index === sections.mainIndex - 1

    signal actionsOpened
    signal actionsPooled
    signal actionTriggered(int kind, var item)
    signal originalRequested

    implicitHeight: column.implicitHeight
    height: implicitHeight

    // One of the two kinds, made by a repeater of one: Loader of Qt 6.4 takes
    // no component of a bound file.
    Column {
        id: column
        width: parent.width

        Repeater {
            model: root.isMain ? 1 : 0
            delegate: StatusDetailMainStatus {
                width: column.width
                sections: root.sections
                router: root.builder.router
                page: root.builder.page
                filters: root.filters
                favorites: root.favorites
                selfUserId: root.selfUserId
                hasOriginalTab: root.hasOriginalTab
                onActionTriggered: (kind, item) => root.actionTriggered(kind, item)
                onOriginalRequested: root.originalRequested()
            }
        }
        Repeater {
            model: root.isMain ? 0 : 1
            delegate: TimelineRow {
                width: column.width
                item: root.sections.itemWithKey(root.key)
                isGap: false
                gapLoading: false
                gapError: ""
                key: root.key
                builder: root.builder
                filters: root.filters
                favorites: root.favorites
                selfUserId: root.selfUserId
                inPanel: PanelScope.inPanel
                actionsOpen: root.actionsOpen
                onActionsOpened: root.actionsOpened()
                onActionsPooled: root.actionsPooled()
                onActionTriggered: (kind, item) => root.actionTriggered(kind, item)
            }
        }
        StatusDetailSeam {
            id: repliesSeam
            width: column.width
            visible: root.isLastReply
            icon: "reply"
            caption: root.sections.repliesCaption
        }
    }
}
