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
        id: detailSections
        timeline: root.timeline
        centredId: root.centredId
        onChanged: Qt.callLater(root.placeMainStatus) // qmllint disable type
    }

    // Until the reader moves it, the list opens on the main status; the
    // first time replies are there it then shows their seam above it. Rows
    // above that settle their heights later must not push it away.
    property bool mainPlaced: false
    // Where the main status lies: its top in the list's content, and how far
    // below the view's top it is kept.
    property real mainTop: 0
    property real mainOffset: 0

    function placeMainStatus() {
        // The rows follow the holder a moment later: wait for them.
        const rows = detailSections.replyCount + 1 + detailSections.threadCount;
        if (root.readerScrolled || !detailSections.found || statusList.count !== rows)
            return;
        statusList.positionViewAtIndex(detailSections.mainIndex, ListView.Beginning);
        root.mainPlaced = true;
        if (detailSections.takeNudge())
            nudge.start();
        root.keepMainStatusInPlace();
    }

    function keepMainStatusInPlace() {
        if (!root.mainPlaced || root.readerScrolled)
            return;
        const main = statusList.itemAtIndex(detailSections.mainIndex);
        if (!main)
            return;
        root.mainTop = main.y;
        statusList.contentY = main.y - root.mainOffset;
    }

    onMainOffsetChanged: keepMainStatusInPlace()

    NumberAnimation {
        id: nudge
        target: root
        property: "mainOffset"
        from: 0
        to: 34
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
        // Room below, so that the main status can reach the top however
        // short its thread is.
        bottomMargin: Math.max(PanelScope.inPanel || !root.router || root.router.tabBarHidden ? 0
                : tabBarClearance.height,
            root.mainPlaced ? height - (originY + contentHeight - root.mainTop) : 0)
        boundsBehavior: Flickable.DragOverBounds
        reuseItems: true
        currentIndex: -1
        onCountChanged: Qt.callLater(root.placeMainStatus) // qmllint disable type
        onContentHeightChanged: Qt.callLater(root.keepMainStatusInPlace) // qmllint disable type
        onOriginYChanged: Qt.callLater(root.keepMainStatusInPlace) // qmllint disable type
        onMovementStarted: {
            root.readerScrolled = true;
            nudge.stop();
        }

        // The header, rows and footer reach the page's ids from this unbound file.
        // qmllint disable unqualified
        header: StatusDetailSeam {
            width: ListView.view.width
            icon: "thread"
            caption: detailSections.threadCaption
            // Without a main status the thread's seam heads the list.
            visible: !detailSections.found && detailSections.threadCount > 0
            height: visible ? implicitHeight : 0
        }

        delegate: StatusDetailRow {
            id: detailRow
            width: ListView.view.width
            sections: detailSections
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
        // qmllint enable unqualified
    }
}
