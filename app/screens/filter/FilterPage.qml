pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// The user's filter rules in three tabs: posts, users and keywords. A rule
// goes with a swipe either way, Delete in its menu or the Delete key; the
// keywords tab takes new keywords. The lists elsewhere follow once the page
// has gone. In a sheet it has a close button.
Page {
    id: page

    // What the page is made with: the router and the controller over the
    // stored rules.
    required property MainRouter router
    required property FilterPageController controller

    // Inside a sheet: a close button instead of back.
    property bool modal: false
    property int tab: 0

    signal closeRequested

    function close() {
        if (page.modal)
            page.closeRequested()
        else if (page.router)
            page.router.pop()
    }

    function failed(notice) {
        CommonUI.showNotice(page, notice)
    }
    Component.onCompleted: page.controller.failed.connect(page.failed)

    background: Rectangle {
        color: Theme.background
    }
    header: Column {
        CommonAppBar {
            id: appBar
            width: parent.width
            title: qsTrId("common-content-filter")
            automaticallyImplyLeading: !page.modal && page.router !== null
            onBackRequested: page.close()

            HideFilteredContentMenu {}
        }
        FilterTabBar {
            id: tabBar
            objectName: "filterTabBar"
            width: parent.width
            titles: [qsTrId("common-posts"), qsTrId("filter-tab-users"), qsTrId("filter-tab-keywords")]
            current: page.tab
            onSelected: index => page.tab = index
        }
    }
    SheetCloseButton {
        objectName: "filterCloseButton"
        parent: appBar
        visible: page.modal
        onClicked: page.close()
    }

    // Status rules show their status; a tap opens nothing.
    TimelineBuilder {
        id: tileBuilder
        photoStyleOverride: Preferences.SmallThumbnail
        localeName: AppLocalizations.localeName
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: page.tab

        FilterRuleTab {
            objectName: "filterPostsTab"
            controller: page.controller
            rules: page.controller.posts
            builder: tileBuilder
            emptyText: qsTrId("filter-empty-posts")
        }
        FilterRuleTab {
            objectName: "filterUsersTab"
            controller: page.controller
            rules: page.controller.users
            emptyText: qsTrId("filter-empty-users")
        }
        FilterRuleTab {
            objectName: "filterKeywordsTab"
            controller: page.controller
            rules: page.controller.keywords
            emptyText: qsTrId("filter-empty-keywords")
        }
    }
}
