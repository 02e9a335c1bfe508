pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// One tab of the detail page: the conversation of one status around it,
// loaded once at start and more from the footer. The replies lie above the
// main status, which the list opens on; the first time replies are there the
// list moves down a little so that their seam peeks in at the top.
Item {
    id: root

    required property TimelineCubit timeline
    required property string centredId
    // A repost's main card opens the original's tab instead of a new page.
    required property bool hasOriginalTab
    required property MainRouter router
    required property Item page
    required property FilterCubit filters
    required property FavoriteCubit favorites
    required property AccountActivityCubit activity
    required property bool shown

    readonly property ListView list: statusList
    readonly property string selfUserId: AccountCubit.state.selectedProfile
        ? AccountCubit.state.selectedProfile.id : ""
    // The row whose action pane is open; opening another closes it.
    property Item openRow: null
    // The reader moved the list: it keeps its place from then on.
    property bool readerScrolled: false

    signal originalRequested

    TimelinePageController {
        id: controller
        timeline: root.timeline
        activity: root.activity
        favorites: root.favorites
        shown: root.shown
        onNoticeShown: notice => CommonUI.showNotice(root.page, notice)
        onAlertShown: (title, message, actions) => CommonUI.showAlert(root.page, message, {
            title: title,
            actions: actions
        })
        onComposeRequested: (route, status) => {
            if (root.router)
                root.router.pushPanelFrom(root.page, route, status);
        }
        // The conversation is asked for once, whatever the page came with.
        Component.onCompleted: controller.loadMore()
    }

    StatusDetailSections {
        id: sections
        timeline: root.timeline
        centredId: root.centredId
        onChanged: Qt.callLater(root.placeMainStatus) // qmllint disable type
    }

    // Until the reader moves it, the list opens on the main status; the
    // first time replies are there it then shows their seam above it.
    function placeMainStatus() {
        // The rows follow the holder a moment later: wait for them.
        const rows = sections.replyCount + 1 + sections.threadCount;
        if (root.readerScrolled || !sections.found || statusList.count !== rows)
            return;
        statusList.positionViewAtIndex(sections.mainIndex, ListView.Beginning);
        if (sections.takeNudge()) {
            nudge.from = statusList.contentY;
            nudge.to = statusList.contentY - 34;
            nudge.start();
        }
    }

    NumberAnimation {
        id: nudge
        target: statusList
        property: "contentY"
        duration: 300
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
    }

    TimelineBuilder {
        id: tileBuilder
        photoStyle: Preferences.timelinePhotoStyle
        classicMode: Preferences.timelineClassicMode
        noAvatar: Preferences.timelineNoAvatar
        localeName: AppLocalizations.localeName
        webHost: root.router ? root.router.webHost : ""
        router: root.router
        page: root.page
    }

    TabBarClearance {
        id: tabBarClearance
    }

    ListView {
        id: statusList
        objectName: "statusList"
        anchors.fill: parent
        model: controller.rows
        bottomMargin: PanelScope.inPanel || !root.router || root.router.tabBarHidden ? 0 : tabBarClearance.height
        boundsBehavior: Flickable.DragOverBounds
        reuseItems: true
        currentIndex: -1
        onCountChanged: Qt.callLater(root.placeMainStatus) // qmllint disable type
        onMovementStarted: {
            root.readerScrolled = true;
            nudge.stop();
        }

        header: StatusDetailSeam {
            width: ListView.view.width
            icon: "thread"
            caption: sections.threadCaption
            // Without a main status the thread's seam heads the list.
            visible: !sections.found && sections.threadCount > 0
            height: visible ? implicitHeight : 0
        }

        delegate: StatusDetailRow {
            id: detailRow
            width: ListView.view.width
            sections: sections
            builder: tileBuilder
            filters: root.filters
            favorites: root.favorites
            selfUserId: root.selfUserId
            hasOriginalTab: root.hasOriginalTab
            actionsOpen: root.openRow === detailRow
            onActionsOpened: root.openRow = detailRow
            onActionsPooled: root.openRow = null
            onActionTriggered: (kind, item) => controller.trigger(kind, item)
            onOriginalRequested: root.originalRequested()
        }

        footer: TimelineListFooter {
            width: ListView.view.width
            list: statusList
            armed: root.readerScrolled
            timelineState: root.timeline ? root.timeline.state : null
            inlineError: controller.inlineError
            onLoadMore: controller.loadMore()
        }
    }
}
