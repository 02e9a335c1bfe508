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

    // One of the two kinds. A row's kind changes when the conversation
    // arrives, sometimes while its part is still being made off screen; a
    // loader lets go of that part, where a repeater asked for it again later
    // and warned that it had none.
    Column {
        id: column
        width: parent.width

        Loader {
            width: column.width
            sourceComponent: root.isMain ? mainStatus : timelineRow
        }
        StatusDetailSeam {
            id: repliesSeam
            width: column.width
            visible: root.isLastReply
            icon: "reply"
            caption: root.sections.repliesCaption
        }
    }

    // Loader of Qt 6.4 refuses components of a file with `pragma ComponentBehavior:
    // Bound` (it makes each object in a context of its own), so this file is not
    // bound, and the linter cannot see that a component here reaches the ids of
    // this file, which it does.
    // qmllint disable unqualified
    Component {
        id: mainStatus
        StatusDetailMainStatus {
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
    Component {
        id: timelineRow
        TimelineRow {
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
    // qmllint enable unqualified
}
