import QtQuick
import QtQuick.Controls
import Tavlo

// The messages tab: the account's conversations, unread ones marked, pull to
// refresh with its sound, the list footer (which retries), a tap on the tab
// that refreshes (auto-refresh on) or goes to the top. Keys: the arrows move
// between conversations, Enter opens one, F5 or Ctrl+R refresh, Home goes to
// the top.
Page {
    id: root

    // What the page is made with, one property of its page object each: the
    // router, the page's key, its tab, the account's direct messages and the
    // page's controller over them.
    required property MainRouter router
    required property string pageKey
    required property int tabIndex
    required property MessageCubit messages
    required property PrivateMsgPageController controller

    readonly property bool inPanel: PanelScope.inPanel
    readonly property int panelDepth: PanelScope.depth
    readonly property int panelBranch: PanelScope.branch
    // A refresh waits for the list to reach its top.
    property bool refreshAtTop: false

    title: qsTrId("tab-messages")

    background: Rectangle {
        color: Theme.background
    }

    function animateToTop(thenRefresh) {
        root.refreshAtTop = thenRefresh === true;
        toTop.stop();
        toTop.from = threadList.contentY;
        toTop.to = threadList.originY - threadList.topMargin;
        toTop.start();
    }

    function refreshProgrammatically() {
        // The linter of Qt 6.4 takes Qt.application for the QML engine's application
        // object, which lacks the state that Qt Quick's has.
        if (Qt.application.state === Qt.ApplicationActive) // qmllint disable type
            root.animateToTop(true);
    }

    function openRow(index) {
        const row = threadList.itemAtIndex(index) as MessageThreadRow;
        if (row)
            root.controller.openConversation(root, row.key);
    }

    Binding {
        target: root.controller
        property: "shown"
        // The linter of Qt 6.4 takes Qt.application for the QML engine's application
        // object, which lacks the state that Qt Quick's has.
        value: root.visible && Qt.application.state === Qt.ApplicationActive // qmllint disable type
    }
    Connections {
        target: root.controller
        function onNoticeShown(notice) {
            CommonUI.showNotice(root, notice);
        }
    }
    // Relative times follow the language.
    Connections {
        target: AppLocalizations
        function onLocaleNameChanged() {
            if (root.controller)
                root.controller.threads.refreshTimes();
        }
    }
    Component.onCompleted: root.controller.start()

    TimelinePageEvents {
        router: root.router
        pageKey: root.pageKey
        panelDepth: root.panelDepth
        panelBranch: root.panelBranch
        tabIndex: root.tabIndex
        autoRefresh: Preferences.autoRefresh
        atTop: threadList.atYBeginning
        onRefreshRequested: root.refreshProgrammatically()
        onScrollToTopRequested: root.animateToTop(false)
    }

    RefreshOverlayController {
        id: refresh
        Component.onDestruction: dispose()
    }

    RefreshOverlayScope {
        anchors.fill: parent
        controller: refresh
        flickable: threadList
        refreshAction: () => new Promise(resolve => {
            const finished = () => {
                root.controller.refreshFinished.disconnect(finished);
                resolve();
            };
            root.controller.refreshFinished.connect(finished);
            root.controller.pullToRefresh();
        })
    }

    NumberAnimation {
        id: toTop
        target: threadList
        property: "contentY"
        duration: 300
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
        onFinished: {
            if (root.refreshAtTop) {
                root.refreshAtTop = false;
                refresh.show();
            }
        }
    }

    TabBarClearance {
        id: tabBarClearance
    }

    ListView {
        id: threadList
        objectName: "threadList"
        anchors.fill: parent
        focus: true
        // The page object and its controller may go before the page item does.
        model: root.controller ? root.controller.threads : null
        bottomMargin: root.inPanel || !root.router || root.router.tabBarHidden ? 0 : tabBarClearance.height
        boundsBehavior: Flickable.DragOverBounds
        currentIndex: -1
        highlightFollowsCurrentItem: false
        keyNavigationEnabled: true

        // Qt 6.4 makes a list view's footer in a context of its own, which a file with
        // `pragma ComponentBehavior: Bound` refuses, so this file is not bound, and the
        // linter cannot see that a component here reaches the ids of this file, which it does.
        // qmllint disable unqualified
        delegate: MessageThreadRow {
            required property int index
            width: ListView.view.width
            showAvatar: !Preferences.timelineNoAvatar
            selected: threadList.activeFocus && threadList.currentIndex === index
            onClicked: root.controller.openConversation(root, key)
            onAvatarTapped: root.controller.openProfile(root, key)
        }

        footer: CommonListFooter {
            width: ListView.view.width
            listState: root.messages ? root.messages.state : null
            onTapped: root.controller.loadMore()
        }
        // qmllint enable unqualified

        Keys.onReturnPressed: root.openRow(threadList.currentIndex)
        Keys.onEnterPressed: root.openRow(threadList.currentIndex)
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Home) {
                threadList.currentIndex = 0;
                root.animateToTop(false);
                event.accepted = true;
            }
        }
    }

    header: CommonAppBar {
        title: refresh.showsIndicator ? "" : root.title
        automaticallyImplyLeading: false
        backdrop: threadList
        panelDepth: root.panelDepth
        panelBranch: root.panelBranch

        ToolButton {
            icon.source: "image://icon/settings?color=" + encodeURIComponent(Theme.onSurface.toString())
            Accessible.name: qsTrId("common-settings")
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("common-settings")
            onClicked: root.router && root.router.showSettingsSheet()
        }
    }

    TimelineAvatar {
        parent: root.header
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        size: 32
        url: AccountCubit.state.selectedProfile ? AccountCubit.state.selectedProfile.profileImageUrlLarge : ""
    }

    RefreshOverlayTitle {
        parent: root.header
        anchors.centerIn: parent
        controller: refresh
    }
}
