pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The menu of another user's profile: mention, a direct message between
// mutual followers, starring the user for the widget, filtering the user,
// and block or unblock.
Menu {
    id: root

    required property ProfilePageController controller

    PopupMenuItem {
        text: qsTrId("profile-mention")
        onTriggered: root.controller.open(ProfilePageController.Mention)
    }
    PopupMenuItem {
        visible: root.controller.canSendMessage
        height: visible ? implicitHeight : 0
        text: qsTrId("profile-send-dm")
        onTriggered: root.controller.open(ProfilePageController.Message)
    }
    PopupMenuSwitchItem {
        text: qsTrId("profile-star-user")
        checked: root.controller.starred
        onToggled: root.controller.setStarred(checked)
    }
    PopupMenuSwitchItem {
        text: qsTrId("common-filter-user")
        checked: root.controller.filtered
        onToggled: root.controller.setFiltered(checked)
    }
    PopupMenuItem {
        text: root.controller.isBlocking ? qsTrId("profile-unblock") : qsTrId("profile-block")
        onTriggered: root.controller.toggleBlock()
    }
}
