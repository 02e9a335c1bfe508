pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// A search within one user's statuses: the field under the title, the
// statuses found below it. Opened without a query, the field takes the keys.
Page {
    id: root

    // What the page is made with, one property of its page object each: the
    // router, the page's key, the user's timeline searched, the controller
    // over it, and the account's filter rules, favourites, activity and
    // interface sounds.
    required property MainRouter router
    required property string pageKey
    required property TimelineCubit timeline
    required property SearchUserTimelineController controller
    required property FilterCubit filters
    required property FavoriteCubit favorites
    required property AccountActivityCubit activity
    required property SoundService sounds

    readonly property bool inPanel: PanelScope.inPanel

    title: qsTrId("search-user-posts").arg(root.controller.name)

    background: Rectangle {
        color: Theme.background
    }

    Component.onCompleted: {
        if (!root.controller.start())
            Qt.callLater(field.forceActiveFocus); // qmllint disable type
    }

    // A tap on the bar's title takes the list to its top.
    TimelinePageEvents {
        router: root.router
        pageKey: root.pageKey
        panelDepth: PanelScope.depth
        panelBranch: PanelScope.branch
        tabIndex: -1
        autoRefresh: false
        atTop: statusList.contentY - statusList.originY + statusList.topMargin <= 0
        onScrollToTopRequested: statusList.contentY = statusList.originY - statusList.topMargin
    }

    TabBarClearance {
        id: tabBarClearance
    }

    CommonAppBar {
        id: appBar
        width: parent.width
        title: root.title
        backdrop: statusList
        panelDepth: PanelScope.depth
        panelBranch: PanelScope.branch
        onBackRequested: if (root.router) root.router.pop()
    }

    SearchField {
        id: field
        objectName: "searchField"
        z: 1
        anchors.top: appBar.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        text: root.controller.query
        onSearchRequested: text => {
            root.controller.search(text);
            statusList.forceActiveFocus();
        }
    }

    StatusList {
        id: statusList
        objectName: "statusList"
        anchors.top: field.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        bottomMargin: root.inPanel || !root.router || root.router.tabBarHidden ? 0 : tabBarClearance.height
        router: root.router
        timeline: root.timeline
        filters: root.filters
        favorites: root.favorites
        activity: root.activity
        sounds: root.sounds
        page: root
        footerLoadsMore: root.controller.searched
    }
}
