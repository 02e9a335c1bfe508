pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The head of the posts: "Posts" and the count between hairlines, and the
// menu of the posts (order, posts they follow, browse by page, search,
// refresh) as the controller offers it.
Item {
    id: root

    required property ProfilePageController controller

    implicitHeight: 32

    SectionHairlineRow {
        anchors.left: parent.left
        anchors.right: menuButton.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.controller.postsTitle
    }
    AbstractButton {
        id: menuButton
        objectName: "postsMenuButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: menuRow.implicitWidth + 16
        implicitHeight: 32
        focusPolicy: Qt.StrongFocus
        Accessible.name: root.controller.postsMenuLabel
        background: Rectangle {
            radius: 8
            color: menuButton.down || menuButton.hovered ? Qt.alpha(Theme.onSurface, 0.06) : "transparent"
            border.width: menuButton.visualFocus ? 2 : 0
            border.color: Theme.primary
        }
        contentItem: Item {
            Row {
                id: menuRow
                anchors.centerIn: parent
                spacing: 4
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.controller.postsMenu.length > 3 ? "sort" : "more"
                    size: 18
                    color: Theme.secondaryText
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.controller.postsMenuLabel
                    textFormat: Text.PlainText
                    font: CommonTextStyle.sectionCaptionStyle.font
                    color: Theme.secondaryText
                }
            }
        }
        onClicked: menu.popup(menuButton, 0, 36)
    }

    Menu {
        id: menu
        Instantiator {
            model: root.controller.postsMenu
            delegate: PopupMenuItem {
                required property int modelData
                text: root.entryText(modelData)
                visible: modelData !== PostsHeaderMenu.Divider
                height: visible ? implicitHeight : 1
                onTriggered: root.controller.choosePostsMenuEntry(modelData)
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }

    function entryText(entry) {
        switch (entry) {
        case PostsHeaderMenu.Newest:
            return qsTrId("common-newest");
        case PostsHeaderMenu.Oldest:
            return qsTrId("common-oldest");
        case PostsHeaderMenu.PostsTheyFollow:
            return qsTrId("common-posts-they-follow");
        case PostsHeaderMenu.BrowseByPage:
            return qsTrId("common-browse-by-page");
        case PostsHeaderMenu.Search:
            return qsTrId("common-search");
        case PostsHeaderMenu.Refresh:
            return qsTrId("common-refresh");
        }
        return "";
    }
}
