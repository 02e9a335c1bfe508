import QtQuick
import QtQuick.Controls
import Tavlo

// The search tab: the field, chips for the saved searches, trends, the
// history (newest first; a long press or the close mark asks to delete one)
// and the starred users, and, when shown, the public timeline under
// "Browse around". A tap on the tab again goes to the top, and with
// auto-refresh on reloads the public timeline from there.
Page {
    id: root

    // What the page is made with, one property of its page object each: the
    // router, the page's key, its tab, the public timeline, the controller
    // over it and the account's searches, and the account's filter rules,
    // favourites, activity and interface sounds.
    required property MainRouter router
    required property string pageKey
    required property int tabIndex
    required property TimelineCubit timeline
    required property SearchPageController controller
    required property FilterCubit filters
    required property FavoriteCubit favorites
    required property AccountActivityCubit activity
    required property SoundService sounds

    readonly property bool isTabPage: tabIndex >= 0
    readonly property bool inPanel: PanelScope.inPanel

    title: qsTrId("tab-search")

    background: Rectangle {
        color: Theme.background
    }

    function animateToTop() {
        toTop.stop();
        toTop.from = statusList.contentY;
        toTop.to = statusList.originY - statusList.topMargin;
        toTop.start();
    }

    // Until the reader moves the list it rests at its top, however the
    // chips above the statuses grow as they arrive.
    function restAtTop() {
        if (!statusList.readerScrolled && !toTop.running)
            statusList.contentY = statusList.originY - statusList.topMargin;
    }

    Binding {
        target: root.controller
        property: "page"
        value: root
    }
    Component.onCompleted: root.controller.start()
    onVisibleChanged: {
        if (visible)
            root.controller.readFavoriteUsers();
    }

    Connections {
        target: root.controller
        function onAlertShown(title, message, actions) {
            CommonUI.showAlert(root, message, {
                title: title,
                actions: actions
            });
        }
    }

    TimelinePageEvents {
        router: root.router
        pageKey: root.pageKey
        panelDepth: PanelScope.depth
        panelBranch: PanelScope.branch
        tabIndex: root.tabIndex
        autoRefresh: Preferences.autoRefresh && root.controller.showsPublicTimeline
        atTop: statusList.contentY - statusList.originY + statusList.topMargin <= 0
        onRefreshRequested: root.controller.reloadPublicTimeline()
        onScrollToTopRequested: root.animateToTop()
    }

    NumberAnimation {
        id: toTop
        target: statusList
        property: "contentY"
        duration: 300
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
    }

    TabBarClearance {
        id: tabBarClearance
    }

    StatusList {
        id: statusList
        objectName: "statusList"
        anchors.fill: parent
        topMargin: appBar.height
        bottomMargin: root.inPanel || !root.router || root.router.tabBarHidden ? 0 : tabBarClearance.height
        router: root.router
        timeline: root.controller.showsPublicTimeline ? root.timeline : null
        filters: root.filters
        favorites: root.favorites
        activity: root.activity
        sounds: root.sounds
        page: root

        // The list view makes its header in a context of its own (see StatusList).
        // qmllint disable unqualified
        header: Column {
            width: ListView.view.width
            // The linter of Qt 6.4 takes Qt.callLater for a property, not the method it is.
            onHeightChanged: Qt.callLater(root.restAtTop) // qmllint disable type
            topPadding: 8
            bottomPadding: 8
            spacing: 12

            SearchField {
                id: field
                objectName: "searchField"
                x: 16
                width: parent.width - 32
                onSearchRequested: text => {
                    if (root.controller.submit(text)) {
                        field.clear();
                        statusList.forceActiveFocus();
                    }
                }
            }
            Flow {
                objectName: "searchChips"
                x: 16
                width: parent.width - 32
                spacing: 8
                visible: chipRepeater.count > 0

                Repeater {
                    id: chipRepeater
                    model: root.controller.chips
                    delegate: SearchChipButton {
                        id: chip
                        required property int index
                        required property string value
                        required avatarUrl
                        required iconName
                        required deletable
                        onClicked: root.controller.openChip(index)
                        onDeleted: root.controller.askToDelete(value)
                        onLongPressed: {
                            if (chip.deletable)
                                root.controller.askToDelete(value);
                        }
                    }
                }
            }
            Item {
                visible: root.controller.showsPublicTimeline
                x: 16
                width: parent.width - 32
                height: 44

                Text {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("search-browse-around")
                    textFormat: Text.PlainText
                    font: CommonTextStyle.headline.font
                    color: Theme.onSurface
                }
                TimelineRefreshButton {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    onPressed: root.controller.reloadPublicTimeline()
                }
            }
        }
        // qmllint enable unqualified
    }

    CommonAppBar {
        id: appBar
        width: parent.width
        title: root.title
        automaticallyImplyLeading: !root.isTabPage
        leading: root.isTabPage ? accountAvatar : null
        backdrop: statusList
        panelDepth: PanelScope.depth
        panelBranch: PanelScope.branch
        onBackRequested: if (root.router) root.router.pop()
    }

    // qmllint disable unqualified
    Component {
        id: accountAvatar
        AccountAvatar {
            activity: root.activity
        }
    }
    // qmllint enable unqualified
}
