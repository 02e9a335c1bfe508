pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// The account menu under an avatar: every account with its badge and the
// check mark on the selected one, and the way to add or manage accounts.
Menu {
    id: root

    property bool allowAccountManagement: true
    property bool showNotificationBadge: true
    property AccountActivityCubit activity: null
    // Where "Add / manage accounts" goes: the account page.
    property MainRouter router: null
    // The accounts listed (AccountListModel roles): the account holder's
    // unless given.
    property alias accountModel: accountRows.model

    // Wide enough for a name beside its avatar and for the last entry in
    // every language.
    width: 300

    // Opens under the anchor, from its top-left to its bottom-right.
    function showAccountMenu(anchor) {
        root.parent = anchor
        root.x = 0
        root.y = anchor.height
        root.open()
    }

    AccountListController {
        id: controller
        accounts: AccountCubit
        activity: root.activity
        showNotificationBadge: root.showNotificationBadge
    }

    Instantiator {
        id: accountRows
        model: AccountListModel {}
        delegate: PopupMenuItem {
            id: item

            required property string uniqueId
            required property string screenName
            required property string avatarUrl
            required property bool selected

            text: screenName
            contentItem: RowLayout {
                spacing: 12
                AccountAvatarImage {
                    url: item.avatarUrl
                    size: 40
                    // The linter of Qt 6.4 does not know that a string list is a JavaScript array in QML.
                    badge: controller.badgedAccountIds.indexOf(item.uniqueId) >= 0 // qmllint disable type
                }
                Text {
                    Layout.fillWidth: true
                    text: item.screenName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: CommonTextStyle.body.font
                    color: Theme.onSurface
                }
                AppIcon {
                    visible: item.selected
                    name: "check"
                    color: Theme.primary
                }
            }
            onTriggered: controller.pick(item.uniqueId)
        }
        onObjectAdded: (index, object) => root.insertItem(index, object)
        onObjectRemoved: (index, object) => root.removeItem(object)
    }

    MenuSeparator {
        visible: root.allowAccountManagement
    }
    PopupMenuItem {
        visible: root.allowAccountManagement
        height: visible ? implicitHeight : 0
        text: qsTrId("accounts-add-or-manage")
        onTriggered: if (root.router) root.router.push("/accounts")
    }
}
