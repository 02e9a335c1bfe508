import QtQuick
import QtQuick.Controls
import Tavlo

// A conversation with one user: the newest message at the bottom, older
// ones loading at the top, the bubbles with their copy and delete menu, the
// input bar, and in the bar the other user's avatar (their profile) and
// Report. Keys: the arrows move between messages, Enter sends a failed one
// again, the menu key opens a message's menu.
Page {
    id: root

    // What the page is made with, one property of its page object each: the
    // router, the page's key, the other user's profile, the account's direct
    // messages and the page's controller over them.
    required property MainRouter router
    required property string pageKey
    required property ProfileCubit profile
    required property MessageCubit messages
    required property ConversationPageController controller

    readonly property int panelDepth: PanelScope.depth
    readonly property int panelBranch: PanelScope.branch
    // The message whose menu is open.
    property string menuMessageId

    // The page object and its controller may go before the page item does.
    title: root.controller ? root.controller.title : ""

    background: Rectangle {
        color: Theme.background
    }

    function openMenu(messageId, at) {
        root.menuMessageId = messageId;
        menu.popup(at, 0, at.height);
    }

    function reportScroll() {
        root.controller.listScrolled(messageList.atYEnd, messageList.atYBeginning);
    }

    Connections {
        target: root.controller
        function onToastShown(title) {
            CommonUI.showSnackBar(root, title, {
                contentType: SnackBarContentType.Success
            });
        }
        // Escape or a click beside closes them too: the report alert's two
        // buttons both lead away.
        function onAlertShown(title, message, actions) {
            CommonUI.showAlert(root, message, {
                title: title,
                barrierDismissible: true,
                actions: actions
            });
        }
    }
    // Relative times follow the language.
    Connections {
        target: AppLocalizations
        function onLocaleNameChanged() {
            if (root.controller)
                root.controller.rows.refreshTimes();
        }
    }
    Component.onCompleted: root.controller.start()

    TimelinePageEvents {
        router: root.router
        pageKey: root.pageKey
        panelDepth: root.panelDepth
        panelBranch: root.panelBranch
        onScrollToTopRequested: messageList.positionViewAtBeginning()
    }

    // Links in bubbles open through the router, from this page's panel.
    readonly property RouterLinkHandler links: RouterLinkHandler {
        router: root.router
        page: root
    }

    ListView {
        id: messageList
        objectName: "messageList"
        anchors.fill: parent
        verticalLayoutDirection: ListView.BottomToTop
        model: root.controller ? root.controller.rows : null
        focus: true
        currentIndex: -1
        highlightFollowsCurrentItem: false
        keyNavigationEnabled: true
        boundsBehavior: Flickable.DragOverBounds
        // Qt 6.4 makes a list view's footer in a context of its own, which a file with
        // `pragma ComponentBehavior: Bound` refuses, so this file is not bound, and the
        // linter cannot see that a component here reaches the ids of this file, which it does.
        // qmllint disable unqualified
        // The input bar floats over the newest end.
        header: Item {
            width: ListView.view.width
            height: inputBar.height + 8
        }

        delegate: MessageBubble {
            id: bubble
            required property int index
            required property string key
            width: ListView.view.width
            view: messageList
            contentTop: bubble.y
            linkHandler: root.links
            selected: messageList.activeFocus && messageList.currentIndex === index
            onResendRequested: root.controller.resend(key)
            onMenuRequested: at => root.openMenu(key, at)
        }

        footer: CommonListFooter {
            width: ListView.view.width
            listState: root.controller ? root.controller.conversation : null
            upwards: true
            onTapped: root.controller.loadMore()
        }
        // qmllint enable unqualified

        // Dragging the list puts the keyboard away.
        onMovementStarted: messageList.forceActiveFocus()
        onContentYChanged: {
            if (messageList.moving)
                root.reportScroll();
        }
        onMovementEnded: root.reportScroll()

        Keys.onReturnPressed: {
            const bubble = messageList.currentItem as MessageBubble;
            if (bubble)
                bubble.activate();
        }
        Keys.onMenuPressed: {
            const bubble = messageList.currentItem as MessageBubble;
            if (bubble)
                bubble.menuRequested(bubble);
        }
    }

    Menu {
        id: menu
        PopupMenuItem {
            text: qsTrId("messages-copy")
            onTriggered: root.controller.copy(root.menuMessageId)
        }
        PopupMenuItem {
            text: qsTrId("messages-delete")
            onTriggered: root.controller.askToDelete(root.menuMessageId)
        }
    }

    ConversationInputBar {
        id: inputBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        backdrop: messageList
        text: root.controller ? root.controller.text : ""
        canSend: root.controller ? root.controller.canSend : false
        onEdited: text => root.controller.text = text
        onSendRequested: root.controller.send()
    }

    header: CommonAppBar {
        title: root.title
        backdrop: messageList
        panelDepth: root.panelDepth
        panelBranch: root.panelBranch
        onBackRequested: if (root.router) root.router.pop()

        TimelineAvatar {
            size: 32
            url: root.controller ? root.controller.avatarUrl : ""
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("messages-view-profile")
            ToolTip.visible: avatarHover.hovered
            ToolTip.text: qsTrId("messages-view-profile")
            onTapped: root.controller.openProfile(root)

            HoverHandler {
                id: avatarHover
            }
        }
        ToolButton {
            text: qsTrId("messages-report")
            font.pixelSize: CommonTextStyle.footnote.pixelSize
            font.bold: true
            Accessible.name: qsTrId("messages-report")
            onClicked: root.controller.report()
        }
    }

    GradientRingIndicator {
        parent: root.header
        anchors.centerIn: parent
        size: 36
        visible: root.controller ? root.controller.loadingProfile : false
    }
}
