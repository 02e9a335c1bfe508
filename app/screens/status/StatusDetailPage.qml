pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// One status enlarged with its conversation: the replies above it, the
// statuses it continues below. A repost shows two tabs, its own post and the
// original, which its main card's repost opens.
Page {
    id: root

    // What the page is made with, one property of its page object each: the
    // router, the page's key, the conversation of the status and, for a
    // repost, of the reposted status (null otherwise), the ids each centres
    // on, whether the original's tab opens first, and the account's filter
    // rules, favourites and activity.
    required property MainRouter router
    required property string pageKey
    required property TimelineCubit context
    required property TimelineCubit originalContext
    required property string statusId
    required property string originalStatusId
    required property bool showOriginal
    required property FilterCubit filters
    required property FavoriteCubit favorites
    required property AccountActivityCubit activity

    readonly property bool hasOriginal: originalContext !== null
    property int currentTab: showOriginal && hasOriginal ? 1 : 0

    title: qsTrId("status-detail-title")

    background: Rectangle {
        color: Theme.background
    }

    header: CommonAppBar {
        id: appBar
        title: root.hasOriginal ? "" : root.title
        automaticallyImplyLeading: true
        backdrop: tabs
        panelDepth: PanelScope.depth
        panelBranch: PanelScope.branch
        onBackRequested: if (root.router) root.router.pop()
    }

    StatusDetailTabBar {
        objectName: "detailTabs"
        parent: root.header
        anchors.centerIn: parent
        visible: root.hasOriginal
        currentIndex: root.currentTab
        onSelected: index => root.currentTab = index
    }

    // The title's tap (or the tab bar's) takes the shown tab to its top.
    TabScrollsToTopListener {
        flickables: [postTab.list, originalTab.list]
        currentIndex: root.currentTab
        active: root.visible
        panelDepth: PanelScope.depth
        panelBranch: PanelScope.branch
    }

    StackLayout {
        id: tabs
        anchors.fill: parent
        currentIndex: root.currentTab

        StatusDetailTabView {
            id: postTab
            objectName: "postTab"
            timeline: root.context
            centredId: root.statusId
            hasOriginalTab: root.hasOriginal
            router: root.router
            page: root
            filters: root.filters
            favorites: root.favorites
            activity: root.activity
            shown: root.visible && root.currentTab === 0
            onOriginalRequested: root.currentTab = 1
        }
        StatusDetailTabView {
            id: originalTab
            objectName: "originalTab"
            timeline: root.originalContext
            centredId: root.originalStatusId
            hasOriginalTab: false
            router: root.router
            page: root
            filters: root.filters
            favorites: root.favorites
            activity: root.activity
            shown: root.visible && root.currentTab === 1
        }
    }
}
