pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// The statuses a query finds, in two tabs: every public one and the
// account's own. The field searches for another query; the star saves the
// query, or deletes its saved search.
Page {
    id: root

    // What the page is made with, one property of its page object each: the
    // router, the page's key, the two timelines, the controller over them,
    // and the account's filter rules, favourites, activity and interface sounds.
    required property MainRouter router
    required property string pageKey
    required property TimelineCubit results
    required property TimelineCubit ownResults
    required property SearchResultPageController controller
    required property FilterCubit filters
    required property FavoriteCubit favorites
    required property AccountActivityCubit activity
    required property SoundService sounds

    readonly property bool inPanel: PanelScope.inPanel
    // The tab shown: 0 all posts, 1 the account's own.
    property alias currentTab: tabs.currentIndex

    title: root.controller.query

    background: Rectangle {
        color: Theme.background
    }

    Binding {
        target: root.controller
        property: "page"
        value: root
    }
    Component.onCompleted: root.controller.start()

    // A tap on the bar's title takes the tab shown to its top.
    TimelinePageEvents {
        router: root.router
        pageKey: root.pageKey
        panelDepth: PanelScope.depth
        panelBranch: PanelScope.branch
        tabIndex: -1
        autoRefresh: false
        atTop: true
        onScrollToTopRequested: {
            const list = tabs.currentIndex === 0 ? allPosts : myPosts;
            list.contentY = list.originY - list.topMargin;
        }
    }

    TabBarClearance {
        id: tabBarClearance
    }

    CommonAppBar {
        id: appBar
        width: parent.width
        title: ""
        backdrop: lists
        panelDepth: PanelScope.depth
        panelBranch: PanelScope.branch
        onBackRequested: if (root.router) root.router.pop()
    }

    RowLayout {
        id: searchRow
        parent: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: appBar.leadingItem ? appBar.leadingItem.width + 16 : 16
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        SearchField {
            id: field
            objectName: "searchField"
            Layout.fillWidth: true
            text: root.controller.query
            onSearchRequested: text => {
                root.controller.submit(text);
                field.text = root.controller.query;
                lists.forceActiveFocus();
            }
        }
        Item {
            id: star
            objectName: "saveButton"
            implicitWidth: 36
            implicitHeight: 36
            Accessible.role: Accessible.Button
            Accessible.name: root.controller.saved ? qsTrId("search-unsave") : qsTrId("search-save")

            AppIcon {
                anchors.centerIn: parent
                name: root.controller.saved ? "star-fill" : "star"
                color: root.controller.saved ? Theme.primary : Theme.onSurface
            }
            TapHandler {
                onTapped: root.controller.toggleSaved()
            }
            HoverHandler {
                id: starHover
            }
            ToolTip.visible: starHover.hovered
            ToolTip.text: star.Accessible.name
        }
    }

    SearchResultTabs {
        id: tabs
        objectName: "resultTabs"
        z: 1
        anchors.top: appBar.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 360)
        firstLabel: qsTrId("search-all-posts")
        secondLabel: qsTrId("search-my-posts")
    }

    StackLayout {
        id: lists
        anchors.top: tabs.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        currentIndex: tabs.currentIndex

        StatusList {
            id: allPosts
            objectName: "allPosts"
            bottomMargin: root.inPanel || !root.router || root.router.tabBarHidden ? 0 : tabBarClearance.height
            router: root.router
            timeline: root.results
            filters: root.filters
            favorites: root.favorites
            activity: root.activity
            sounds: root.sounds
            page: root
        }
        StatusList {
            id: myPosts
            objectName: "myPosts"
            bottomMargin: root.inPanel || !root.router || root.router.tabBarHidden ? 0 : tabBarClearance.height
            router: root.router
            timeline: root.ownResults
            filters: root.filters
            favorites: root.favorites
            activity: root.activity
            sounds: root.sounds
            page: root
        }
    }
}
