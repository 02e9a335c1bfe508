pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The selected account's avatar for an app bar, with a dot when any account
// has something unread; a click, Space or Enter opens the account menu.
AbstractButton {
    id: root

    property AccountActivityCubit activity: null
    // The accounts the menu lists (AccountListModel roles): the account
    // holder's unless given.
    property alias accountModel: menu.accountModel
    // The avatar shown: the selected account's unless given.
    property string avatarUrl: AccountCubit.state.selectedProfile
        ? AccountCubit.state.selectedProfile.profileImageUrlLarge ?? "" : ""
    readonly property bool menuOpen: menu.opened

    function openMenu() {
        menu.showAccountMenu(root)
    }

    implicitWidth: 32
    implicitHeight: 32
    padding: 0
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    text: qsTrId("accounts-title")

    Accessible.role: Accessible.Button
    Accessible.name: text
    ToolTip.visible: hovered && !pressed && !menu.visible
    ToolTip.text: text

    AccountListController {
        id: controller
        accounts: AccountCubit
        activity: root.activity
        showNotificationBadge: true
    }

    contentItem: AccountAvatarImage {
        url: root.avatarUrl
        size: 32
        badge: controller.badgedAccountIds.length > 0
    }
    // The keyboard's ring, just outside the avatar.
    topInset: -3
    bottomInset: -3
    leftInset: -3
    rightInset: -3
    background: Rectangle {
        radius: width / 2
        color: "transparent"
        border.width: root.visualFocus ? 2 : 0
        border.color: Theme.primary
    }

    onClicked: root.openMenu()

    AccountMenu {
        id: menu
        activity: root.activity
    }
}
