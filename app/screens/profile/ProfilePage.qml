import QtQuick
import QtQuick.Controls
import Tavlo

// One user's profile: the header over the blurred background (whose
// brightness picks the bar's icon colours until the header scrolls away),
// the photo strip, and the posts, newest or oldest first, with their row
// actions. Pulling the list down fades the header out. A tap on the
// profile's tab again goes to the top and refreshes.
Page {
    id: root

    // What the page is made with, one property of its page object each: the
    // router, the page's key, its tab (a Branch for the account tab; -1 for
    // a pushed profile), the controller over its holders, and the account's
    // filter rules, favourites, activity and interface sounds.
    required property MainRouter router
    required property string pageKey
    required property int tabIndex
    required property ProfilePageController controller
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
    readonly property color accent: root.controller.accentColor(
        root.controller.profile.profileSidebarFillColor ?? "", Theme.primary)
    readonly property real scrolled: postList.contentY - postList.originY + postList.topMargin
    // The header's height, measured as it is laid out.
    property real headerHeight: 0
    readonly property bool headerCollapsed: headerHeight > 0 && scrolled > headerHeight
    readonly property bool overMedia: !headerCollapsed
        && root.controller.background.brightness !== ProfileBackground.Unknown
    property Item openRow: null
    property bool readerScrolled: false

    background: Rectangle {
        color: Theme.background
    }

    function animateToTop(thenRefresh) {
        toTop.stop();
        toTop.from = postList.contentY;
        toTop.to = postList.originY - postList.topMargin;
        toTop.thenRefresh = thenRefresh === true;
        toTop.start();
    }

    // Until the reader moves the list it rests at its top, however the
    // header grows as the profile arrives.
    function restAtTop() {
        if (!root.readerScrolled && !toTop.running)
            postList.contentY = postList.originY - postList.topMargin;
    }

    Binding {
        target: root.controller
        property: "page"
        value: root
    }
    Binding {
        target: root.controller
        property: "sortMenu"
        value: Preferences.selfPostsSortMenu
    }
    Binding {
        target: root.controller
        property: "localeName"
        value: AppLocalizations.localeName
    }
    Component.onCompleted: root.controller.refreshContent()

    Connections {
        target: root.controller
        function onAlertShown(title, message, actions) {
            CommonUI.showAlert(root, message, {
                title: title,
                actions: actions
            });
        }
        function onSnackBarShown(title) {
            CommonUI.showSnackBar(root, title);
        }
        function onNoticeShown(notice) {
            CommonUI.showNotice(root, notice);
        }
        function onJumpToTopRequested() {
            postList.contentY = postList.originY - postList.topMargin;
        }
    }

    ProfileOverscroll {
        id: overscroll
        offset: root.scrolled
    }

    IconThemeOverMedia {
        id: mediaIcons
        brightMedia: root.controller.background.brightness === ProfileBackground.Bright
    }

    // The posts' rows and their actions, for whichever order is shown.
    TimelinePageController {
        id: posts
        timeline: root.controller.posts
        activity: root.activity
        favorites: root.favorites
        sounds: root.sounds
        shown: root.visible && root.Window.active
        onNoticeShown: notice => CommonUI.showNotice(root, notice)
        onAlertShown: (title, message, actions) => CommonUI.showAlert(root, message, {
            title: title,
            actions: actions
        })
        onComposeRequested: (route, status) => {
            if (root.router)
                root.router.push(route, status);
        }
    }

    // A tap on the account tab again, and scroll-to-top requests for this page.
    TimelinePageEvents {
        router: root.router
        pageKey: root.pageKey
        panelDepth: root.panelDepth
        panelBranch: root.panelBranch
        tabIndex: root.tabIndex
        // A profile always refreshes on a tap of its tab again.
        autoRefresh: true
        atTop: root.scrolled <= 0
        onRefreshRequested: root.animateToTop(true)
        onScrollToTopRequested: root.animateToTop(false)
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

    NumberAnimation {
        id: toTop
        property bool thenRefresh: false
        target: postList
        property: "contentY"
        duration: 300
        easing.type: Easing.InOutQuad
        onFinished: {
            if (thenRefresh)
                root.controller.refreshContent();
        }
    }

    TabBarClearance {
        id: tabBarClearance
    }

    ProfileBackdrop {
        width: parent.width
        height: 400 + 56
        y: -Math.max(0, root.scrolled)
        source: root.controller.background.source
        accent: root.accent
    }

    ListView {
        id: postList
        objectName: "postList"
        anchors.fill: parent
        topMargin: appBar.height
        bottomMargin: root.inPanel || !root.router || root.router.tabBarHidden ? 0 : tabBarClearance.height
        model: posts.rows
        boundsBehavior: Flickable.DragOverBounds
        reuseItems: true
        onMovementStarted: root.readerScrolled = true

        // ListView of Qt 6.4 makes its header, delegate and footer in a context
        // of its own, which a bound file refuses, so this file is not bound, and
        // the linter cannot see that these components reach the ids of this
        // file, which they do.
        // qmllint disable unqualified
        header: Column {
            width: ListView.view.width
            spacing: 0
            onHeightChanged: {
                root.headerHeight = profileHeader.height;
                Qt.callLater(root.restAtTop);
            }

            ProfileHeader {
                id: profileHeader
                objectName: "profileHeader"
                x: Math.max(16, (parent.width - width) / 2)
                width: Math.min(parent.width - 32, 720)
                controller: root.controller
                profile: root.controller.profile
                accent: root.accent
                builder: tileBuilder
                opacity: overscroll.fade
                enabled: !overscroll.ignoresInput
            }
            ProfilePhotoStrip {
                controller: root.controller
                builder: tileBuilder
                viewWidth: parent.width
            }
            Item {
                width: 1
                height: 16
            }
            ProfilePostsHeader {
                x: 16
                width: parent.width - 32
                controller: root.controller
            }
        }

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
            onGapLoadRequested: key => posts.loadGap(key)
            onActionsOpened: root.openRow = timelineRow
            onActionsPooled: root.openRow = null
            onActionTriggered: (kind, item) => posts.trigger(kind, item)
        }

        footer: Column {
            width: ListView.view.width
            TimelineListFooter {
                width: parent.width
                list: postList
                armed: root.readerScrolled
                timelineState: root.controller.posts ? root.controller.posts.state : null
                inlineError: posts.inlineError
                onLoadMore: root.controller.loadMorePosts()
            }
            Item {
                width: 1
                height: 116
            }
        }
        // qmllint enable unqualified
    }

    CommonAppBar {
        id: appBar
        width: parent.width
        title: root.headerCollapsed ? root.controller.screenName : ""
        // A glass capsule under the back button takes the theme's colours,
        // whatever the picture under it.
        foregroundColor: root.overMedia && !appBar.glass ? mediaIcons.color : Theme.onSurface
        backgroundColor: root.headerCollapsed ? Theme.surface : "transparent"
        automaticallyImplyLeading: !root.isTabPage
        backdrop: postList
        panelDepth: root.panelDepth
        panelBranch: root.panelBranch
        onBackRequested: if (root.router) root.router.pop()
    }
}
