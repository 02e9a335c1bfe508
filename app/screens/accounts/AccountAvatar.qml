pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The selected account's avatar for an app bar, with a dot when any account
// has something unread; a press opens the account menu.
Item {
    id: root

    property AccountActivityCubit activity: null

    implicitWidth: 32
    implicitHeight: 32

    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("accounts-title")

    AccountListController {
        id: controller
        accounts: AccountCubit
        activity: root.activity
        showNotificationBadge: true
    }

    AccountAvatarImage {
        anchors.fill: parent
        url: AccountCubit.state.selectedProfile ? AccountCubit.state.selectedProfile.profileImageUrlLarge : ""
        size: 32
        badge: controller.badgedAccountIds.length > 0
    }
    TapHandler {
        onTapped: menu.showAccountMenu(root)
    }
    HoverHandler {
        id: hover
    }
    ToolTip.visible: hover.hovered
    ToolTip.text: qsTrId("accounts-title")

    AccountMenu {
        id: menu
        activity: root.activity
    }
}
