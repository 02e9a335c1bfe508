import QtQuick
import Tavlo

// A list of statuses under a page's own header: the rows with their actions
// and gaps, and the list footer, which asks for older statuses once each time
// it comes into view after the reader scrolled. Pages that search or read by
// page number put their field or page header above it and start its loads
// themselves (`controller.start()` or their own).
ListView {
    id: root

    required property MainRouter router
    required property TimelineCubit timeline
    required property FilterCubit filters
    required property FavoriteCubit favorites
    required property AccountActivityCubit activity
    required property SoundService sounds
    // The page the rows open details from and show notices over.
    required property Item page
    // False where the footer only retries (statuses read by page number).
    property bool footerLoadsMore: true
    // Statuses read by page number: what their footer shows comes from here.
    property PagedTimelineController paging: null

    readonly property TimelinePageController controller: rowsController
    readonly property string selfUserId: AccountCubit.state.selectedProfile
        ? AccountCubit.state.selectedProfile.id : ""
    property Item openRow: null
    property bool readerScrolled: false

    signal footerTapped

    model: rowsController.rows
    boundsBehavior: Flickable.DragOverBounds
    reuseItems: true
    currentIndex: -1
    highlightFollowsCurrentItem: false
    onMovementStarted: {
        root.readerScrolled = true;
        // The keyboard goes down as the reader drags the list.
        root.forceActiveFocus();
    }

    TimelinePageController {
        id: rowsController
        timeline: root.timeline
        activity: root.activity
        favorites: root.favorites
        sounds: root.sounds
        shown: root.visible && root.Window.active
        onNoticeShown: notice => CommonUI.showNotice(root.page, notice)
        onAlertShown: (title, message, actions) => CommonUI.showAlert(root.page, message, {
            title: title,
            actions: actions
        })
        onComposeRequested: (route, status) => {
            if (root.router)
                root.router.push(route, status);
        }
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

    // A list view of Qt 6.4 makes its delegate and footer in a context of its
    // own, which a bound file refuses, so this file is not bound, and the
    // linter cannot see that these components reach the ids of this file,
    // which they do.
    // qmllint disable unqualified
    delegate: TimelineRow {
        id: timelineRow
        required property int index
        width: ListView.view.width
        builder: tileBuilder
        filters: root.filters
        favorites: root.favorites
        selfUserId: root.selfUserId
        inPanel: PanelScope.inPanel
        actionsOpen: root.openRow === timelineRow
        onGapLoadRequested: key => rowsController.loadGap(key)
        onActionsOpened: root.openRow = timelineRow
        onActionsPooled: root.openRow = null
        onActionTriggered: (kind, item) => rowsController.trigger(kind, item)
    }

    footer: TimelineListFooter {
        width: ListView.view.width
        list: root
        armed: root.readerScrolled && root.footerLoadsMore
        timelineState: root.paging ? root.paging.footerState : root.timeline ? root.timeline.state : null
        inlineError: rowsController.inlineError
        onLoadMore: {
            if (root.footerLoadsMore)
                rowsController.loadMore();
            else
                root.footerTapped();
        }
    }
    // qmllint enable unqualified
}
