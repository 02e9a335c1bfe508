import QtQuick
import QtQuick.Controls
import Tavlo

// One status timeline: pull to refresh that keeps the reader's place, older
// statuses from the footer, gaps that fill on a tap, folded filtered rows and
// the row actions. Keys: j/k or the arrows move between statuses, Page Up and
// Page Down a screen, r or F5 refresh, Home goes to the top, Enter opens the
// status, the menu key (or a right click) opens its menu, whose "Filter..."
// opens the filter sheet for it. The list takes the keys whenever the page shows.
Page {
    id: root

    // What the page is made with, one property of its page object each: the
    // router, the page's key, its timeline, the text id of its title, its tab
    // (a Branch for a tab's root page; -1 for a page pushed as a detail page),
    // whether it pulls to refresh (not on favourites, which have nothing
    // newer), the account's filter rules, favourites and activity, and the
    // interface sounds.
    required property MainRouter router
    required property string pageKey
    required property TimelineCubit timeline
    required property string titleId
    required property int tabIndex
    required property bool pullToRefresh
    required property FilterCubit filters
    required property FavoriteCubit favorites
    required property AccountActivityCubit activity
    required property SoundService sounds

    readonly property bool isTabPage: tabIndex >= 0
    readonly property bool inPanel: PanelScope.inPanel
    readonly property int panelDepth: PanelScope.depth
    readonly property int panelBranch: PanelScope.branch
    readonly property string selfUserId: AccountCubit.state.selectedProfile
        ? AccountCubit.state.selectedProfile.id : ""
    // The row whose action pane is open; opening another closes it.
    property Item openRow: null
    // The reader has moved the list; until then the footer asks for nothing.
    property bool readerScrolled: false
    readonly property bool shownInWindow: visible && Window.window !== null

    title: titleId ? qsTrId(titleId) : ""

    background: Rectangle {
        color: Theme.background
    }

    function animateToTop(thenRefresh) {
        toTop.stop();
        toTop.from = statusList.contentY;
        toTop.to = statusList.originY - statusList.topMargin;
        controller.beginScrollToTop(thenRefresh === true);
        toTop.start();
    }

    function settleAtTop() {
        const top = statusList.originY - statusList.topMargin;
        if (controller.correctTowardsTop(statusList.contentY - top)) {
            statusList.contentY = top;
            Qt.callLater(root.settleAtTop);
        }
    }

    function refreshProgrammatically() {
        // The linter of Qt 6.4 takes Qt.application for the QML engine's application
        // object, which lacks the state that Qt Quick's has.
        if (Qt.application.state === Qt.ApplicationActive && controller.canRefreshProgrammatically()) // qmllint disable type
            animateToTop(true);
    }

    // r, F5 and the app bar's button: to the top, then a refresh as a pull.
    function refreshByHand() {
        if (root.pullToRefresh)
            animateToTop(true);
    }

    // On screen in the active window: the first time, the page may ask for
    // what is newer than the statuses it opened with.
    function reportShown() {
        if (root.shownInWindow && controller.shown)
            pageEvents.opened(controller.canRefreshProgrammatically());
    }

    // What a key does to the list.
    function act(action) {
        if (action === TimelineKeys.Refresh) {
            root.refreshByHand();
        } else if (action === TimelineKeys.Top) {
            statusList.currentIndex = 0;
            root.animateToTop();
        } else if (action === TimelineKeys.Open) {
            const row = statusList.currentItem as TimelineRow;
            if (row && row.isGap)
                root.loadGap(row.key);
            else if (row)
                tileBuilder.openStatus(row.item);
        } else if (action === TimelineKeys.Menu) {
            const row = statusList.currentItem as TimelineRow;
            if (row)
                row.openMenu(row.width / 2, row.height / 2);
        } else if (action === TimelineKeys.PageDown || action === TimelineKeys.PageUp) {
            root.readerScrolled = true;
            statusList.contentY = keys.offsetAfter(action, statusList.contentY, statusList.height,
                statusList.originY - statusList.topMargin,
                statusList.originY + statusList.contentHeight + statusList.bottomMargin - statusList.height);
            statusList.forceLayout();
            statusList.currentIndex = statusList.indexAt(statusList.width / 2, statusList.contentY + 1);
        } else {
            root.readerScrolled = true;
            statusList.currentIndex = keys.rowAfter(action, statusList.currentIndex, statusList.count);
            statusList.forceLayout();
            statusList.positionViewAtIndex(statusList.currentIndex, ListView.Contain);
            // Not under the tab bar either.
            const row = statusList.currentItem;
            if (row)
                statusList.contentY = keys.offsetShowing(statusList.contentY, statusList.height,
                    statusList.bottomMargin, row.y, row.y + row.height);
        }
    }

    // Once the page is in its window (not while the window is still being
    // handed down to its items), the list takes the keys, and the first time
    // the page may refresh.
    function settleShown() {
        if (root.shownInWindow)
            statusList.forceActiveFocus();
        root.reportShown();
    }

    // The linter of Qt 6.4 takes Qt.callLater for a property, not the method it is.
    onShownInWindowChanged: Qt.callLater(root.settleShown) // qmllint disable type
    Component.onCompleted: Qt.callLater(root.settleShown) // qmllint disable type

    function loadGap(key) {
        controller.loadGap(key);
    }

    function trigger(kind, item) {
        controller.trigger(kind, item);
    }

    TimelinePageController {
        id: controller
        timeline: root.timeline
        isTabPage: root.isTabPage
        isMentionsTab: root.tabIndex === Branch.Mentions
        activity: root.activity
        keepRefreshPosition: Preferences.keepRefreshPosition
        offsetBelowTop: statusList.contentY - statusList.originY + statusList.topMargin
        favorites: root.favorites
        sounds: root.sounds
        // The linter of Qt 6.4 takes Qt.application for the QML engine's application
        // object, which lacks the state that Qt Quick's has.
        shown: root.visible && Qt.application.state === Qt.ApplicationActive // qmllint disable type
        onPositionAtRow: row => statusList.positionViewAtIndex(row, ListView.Beginning)
        onNoticeShown: notice => CommonUI.showNotice(root, notice)
        onAlertShown: (title, message, actions) => CommonUI.showAlert(root, message, {
            title: title,
            actions: actions
        })
        onComposeRequested: (route, status) => {
            if (root.router)
                root.router.push(route, status);
        }
        onRefreshIndicatorRequested: refresh.show()
        onShownChanged: root.reportShown()
        Component.onCompleted: start()
    }

    TimelinePageEvents {
        id: pageEvents
        router: root.router
        pageKey: root.pageKey
        panelDepth: root.panelDepth
        panelBranch: root.panelBranch
        tabIndex: root.tabIndex
        autoRefresh: Preferences.autoRefresh
        atTop: controller.offsetBelowTop <= 0
        // The linter of Qt 6.4 knows no type for a 64-bit integer, which QML reads as a number.
        unreadMentions: controller.unreadMentions // qmllint disable type
        onRefreshRequested: root.refreshProgrammatically()
        onScrollToTopRequested: root.animateToTop()
        // The linter of Qt 6.4 takes Qt.callLater for a property, not the method it is.
        onUpdateCheckDue: Qt.callLater(updates.check) // qmllint disable type
    }

    UpdateNotice {
        id: updates
        onAvailable: (version, page) => CommonUI.showSnackBar(root, updates.title(), {
            description: updates.description(version),
            actionText: updates.actionText(),
            onAction: () => Qt.openUrlExternally(page)
        })
    }

    RefreshOverlayController {
        id: refresh
        Component.onDestruction: dispose()
    }

    RefreshOverlayScope {
        anchors.fill: parent
        enabled: root.pullToRefresh
        controller: refresh
        flickable: statusList
        refreshAction: () => new Promise(resolve => {
            const finished = () => {
                controller.refreshFinished.disconnect(finished);
                resolve();
            };
            controller.refreshFinished.connect(finished);
            controller.pullToRefresh();
        })
    }

    // To the top, then again while rows grow above, as the controller says.
    NumberAnimation {
        id: toTop
        target: statusList
        property: "contentY"
        duration: 300
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
        onFinished: root.settleAtTop()
    }

    TimelineKeys {
        id: keys
    }

    TabBarClearance {
        id: tabBarClearance
    }

    TimelineRefreshButton {
        id: refreshButton
        parent: root.header
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        visible: root.pullToRefresh
        onPressed: root.refreshByHand()
    }

    TimelineBuilder {
        id: tileBuilder
        photoStyle: Preferences.timelinePhotoStyle
        classicMode: Preferences.timelineClassicMode
        noAvatar: Preferences.timelineNoAvatar
        localeName: AppLocalizations.localeName
        webHost: root.router ? root.router.webHost : ""
        router: root.router
        page: root
    }

    ListView {
        id: statusList
        objectName: "statusList"
        anchors.fill: parent
        focus: true
        model: controller.rows
        // The end of the list and its footer stay above the floating tab bar.
        bottomMargin: root.inPanel || !root.router || root.router.tabBarHidden ? 0 : tabBarClearance.height
        boundsBehavior: Flickable.DragOverBounds
        reuseItems: true
        currentIndex: -1
        highlightFollowsCurrentItem: false

        // Loader of Qt 6.4 refuses components of a file with `pragma ComponentBehavior:
        // Bound` (it makes each object in a context of its own), so this file is not
        // bound, and the linter cannot see that a component here reaches the ids of
        // this file, which it does.
        // qmllint disable unqualified
        delegate: TimelineRow {
            id: timelineRow
            required property int index
            width: ListView.view.width
            builder: tileBuilder
            filters: root.filters
            favorites: root.favorites
            selfUserId: root.selfUserId
            inPanel: root.inPanel
            actionsOpen: root.openRow === timelineRow
            selected: statusList.currentIndex === index
            onGapLoadRequested: key => root.loadGap(key)
            onActionsOpened: root.openRow = timelineRow
            onActionsPooled: root.openRow = null
            onActionTriggered: (kind, item) => root.trigger(kind, item)
            onFilterRequested: item => filterOpener.openFor(item.status)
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

        onMovementStarted: root.readerScrolled = true
        Keys.onPressed: event => {
            const action = keys.actionFor(event.key, event.modifiers);
            if (action === TimelineKeys.None)
                return;
            root.act(action);
            event.accepted = true;
        }
    }

    header: CommonAppBar {
        title: refresh.showsIndicator ? "" : root.title
        automaticallyImplyLeading: !root.isTabPage
        leading: root.isTabPage ? accountAvatar : null
        backdrop: statusList
        panelDepth: root.panelDepth
        panelBranch: root.panelBranch
        onBackRequested: if (root.router) root.router.pop()
    }

    RefreshOverlayTitle {
        parent: root.header
        anchors.centerIn: parent
        controller: refresh
    }

    FilterSheetOpener {
        id: filterOpener
        router: root.router
    }

    DraftActivityButton {
        parent: root.header
        anchors.right: refreshButton.visible ? refreshButton.left : parent.right
        anchors.rightMargin: refreshButton.visible ? 8 : 14
        anchors.verticalCenter: parent.verticalCenter
        visible: root.isTabPage && !root.inPanel && hasDrafts
        activity: root.activity
        onPressed: if (root.router) draftsSheet.createObject(Overlay.overlay, {"router": root.router, "location": "/drafts"})
    }

    // qmllint disable unqualified
    Component {
        id: draftsSheet
        BottomSheet {}
    }
    Component {
        id: accountAvatar
        AccountAvatar {
            activity: root.activity
        }
    }
    // qmllint enable unqualified
}
