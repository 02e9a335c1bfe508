import QtQuick
import QtQuick.Controls
import Tavlo

// A paged list of users (following, followers, the block list or the follow
// requests) with the shared footer, which loads the next page when it comes
// into view after the reader scrolled and retries on a tap.
Page {
    id: root

    required property MainRouter router
    required property string pageKey
    required property string titleId
    required property UserListCubit list
    required property UserListPageController controller

    readonly property int panelDepth: PanelScope.depth
    readonly property int panelBranch: PanelScope.branch
    readonly property bool inPanel: PanelScope.inPanel
    property bool readerScrolled: false

    title: qsTrId(titleId)

    background: Rectangle {
        color: Theme.background
    }

    Binding {
        target: root.controller
        property: "page"
        value: root
    }
    Component.onCompleted: root.controller.start()

    // Scroll-to-top requests for this page.
    TimelinePageEvents {
        router: root.router
        pageKey: root.pageKey
        panelDepth: root.panelDepth
        panelBranch: root.panelBranch
        onScrollToTopRequested: toTop.start()
    }

    NumberAnimation {
        id: toTop
        target: users
        property: "contentY"
        to: users.originY - users.topMargin
        duration: 300
        easing.type: Easing.InOutQuad
    }

    TabBarClearance {
        id: tabBarClearance
    }

    ListView {
        id: users
        objectName: "userList"
        anchors.fill: parent
        model: root.controller.rows
        bottomMargin: root.inPanel || !root.router || root.router.tabBarHidden ? 0 : tabBarClearance.height
        boundsBehavior: Flickable.DragOverBounds
        onMovementStarted: root.readerScrolled = true

        // ListView of Qt 6.4 makes its header, delegate and footer in a context
        // of its own, which a bound file refuses, so this file is not bound, and
        // the linter cannot see that these components reach the ids of this
        // file, which they do.
        // qmllint disable unqualified
        delegate: UserListRow {
            width: ListView.view.width
            controller: root.controller

            CommonDivider {
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 16
            }
        }

        footer: Column {
            width: ListView.view.width
            TimelineListFooter {
                width: parent.width
                list: users
                armed: root.readerScrolled || users.count === 0
                timelineState: root.list.state
                onLoadMore: root.controller.loadMore()
            }
            Item {
                width: 1
                height: 116
            }
        }
        // qmllint enable unqualified
    }

    header: CommonAppBar {
        title: root.title
        backdrop: users
        panelDepth: root.panelDepth
        panelBranch: root.panelBranch
        onBackRequested: if (root.router) root.router.pop()
    }
}
