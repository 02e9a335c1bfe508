pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// One user's statuses page by page: "Newest", the page shown of how many and
// "Oldest" under the bar, and a scrubber on the right edge (the bar's button
// shows and hides it) to jump to any page. A jump shows the page's top.
Page {
    id: root

    // What the page is made with, one property of its page object each: the
    // router, the page's key, the user's timeline read by page number, the
    // controller over it, and the account's filter rules, favourites,
    // activity and interface sounds.
    required property MainRouter router
    required property string pageKey
    required property TimelineCubit timeline
    required property PagedTimelineController controller
    required property FilterCubit filters
    required property FavoriteCubit favorites
    required property AccountActivityCubit activity
    required property SoundService sounds

    readonly property bool inPanel: PanelScope.inPanel
    property bool scrubberShown: false

    title: qsTrId("common-browse-by-page")

    background: Rectangle {
        color: Theme.background
    }

    function jumpToPage(page) {
        if (root.controller.jumpToPage(page))
            statusList.contentY = statusList.originY - statusList.topMargin;
    }

    Component.onCompleted: root.controller.start()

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

        Item {
            id: browseButton
            objectName: "browseByPageButton"
            implicitWidth: 36
            implicitHeight: 36
            enabled: root.controller.canBrowse
            opacity: enabled ? 1 : 0.38
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("common-browse-by-page")

            AppIcon {
                anchors.centerIn: parent
                name: "sort"
                color: root.scrubberShown ? Theme.primary : Theme.onSurface
            }
            TapHandler {
                onTapped: root.scrubberShown = !root.scrubberShown
            }
        }
    }

    Item {
        id: pageHeader
        objectName: "pageHeader"
        z: 1
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 44

        Button {
            objectName: "newestButton"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            text: qsTrId("common-newest")
            enabled: root.controller.canGoNewest
            onClicked: root.jumpToPage(1)
        }
        Text {
            objectName: "pageLabel"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 220)
            horizontalAlignment: Text.AlignHCenter
            // "Browse by page" while the number of pages is unknown.
            text: root.controller.totalPages > 0
                ? qsTrId("paged-page-of").arg(root.controller.shownPage).arg(root.controller.totalPages)
                : qsTrId("common-browse-by-page")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: Theme.onSurface
        }
        Button {
            objectName: "oldestButton"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            text: qsTrId("common-oldest")
            enabled: root.controller.canGoOldest
            onClicked: root.jumpToPage(root.controller.totalPages)
        }
    }

    StatusList {
        id: statusList
        objectName: "statusList"
        anchors.top: pageHeader.bottom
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
        footerLoadsMore: false
        paging: root.controller
        onFooterTapped: root.controller.retry()
    }

    PageScrubber {
        id: scrubber
        objectName: "pageScrubber"
        readonly property real available: statusList.height - 16
        anchors.right: parent.right
        anchors.rightMargin: root.scrubberShown && root.controller.canBrowse ? 10 : -60 - width
        y: statusList.y + 8 + (available - height) / 2
        height: Math.min(600, Math.max(180, available * 0.7))
        visible: anchors.rightMargin > -60 - width
        totalPages: root.controller.totalPages
        currentPage: root.controller.shownPage
        backdrop: statusList
        onJumpRequested: value => root.jumpToPage(root.controller.pageAt(value, root.controller.totalPages))

        Behavior on anchors.rightMargin {
            NumberAnimation {
                duration: 200
                easing.type: Easing.OutCubic
            }
        }
    }
}
