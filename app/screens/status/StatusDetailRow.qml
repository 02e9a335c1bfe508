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

    implicitHeight: content.implicitHeight + (repliesSeam.visible ? repliesSeam.implicitHeight : 0)
    height: implicitHeight

    // The two kinds of rows come by URL: Loader of Qt 6.4 takes no component
    // of a bound file.
    Loader {
        id: content
        width: parent.width
        Component.onCompleted: root.load()
    }
    onIsMainChanged: load()

    function load() {
        if (root.isMain) {
            content.setSource("StatusDetailMainStatus.qml", {
                sections: root.sections,
                router: Qt.binding(() => root.builder.router),
                page: Qt.binding(() => root.builder.page),
                filters: root.filters,
                favorites: root.favorites,
                selfUserId: Qt.binding(() => root.selfUserId),
                hasOriginalTab: Qt.binding(() => root.hasOriginalTab)
            });
        } else {
            content.setSource("../timeline/TimelineRow.qml", {
                item: Qt.binding(() => root.sections.itemWithKey(root.key)),
                isGap: false,
                gapLoading: false,
                gapError: "",
                key: Qt.binding(() => root.key),
                builder: root.builder,
                filters: root.filters,
                favorites: root.favorites,
                selfUserId: Qt.binding(() => root.selfUserId),
                inPanel: Qt.binding(() => PanelScope.inPanel),
                actionsOpen: Qt.binding(() => root.actionsOpen)
            });
        }
    }

    Connections {
        target: content.item
        ignoreUnknownSignals: true
        function onActionsOpened() { root.actionsOpened() }
        function onActionsPooled() { root.actionsPooled() }
        function onActionTriggered(kind, item) { root.actionTriggered(kind, item) }
        function onOriginalRequested() { root.originalRequested() }
    }

    StatusDetailSeam {
        id: repliesSeam
        anchors.top: content.bottom
        width: parent.width
        visible: root.isLastReply
        icon: "reply"
        caption: root.sections.repliesCaption
    }
}
