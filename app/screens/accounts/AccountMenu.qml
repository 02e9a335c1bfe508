pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// The account menu under an avatar: every account with its badge and the
// check mark on the selected one, and the way to add or manage accounts.
// A menu that only picks (the drafts' filter) marks and reports its own
// choice and leaves the selected account as it is.
Menu {
    id: root

    property bool allowAccountManagement: true
    property bool showNotificationBadge: true
    property AccountActivityCubit activity: null
    // The accounts listed (AccountListModel roles): the account holder's
    // unless given.
    property alias accountModel: accountRows.model

    // Wide enough for a name beside its avatar and for the last entry in
    // every language.
    width: 300
    property bool picksOnly: false
    // The account marked in a menu that only picks.
    property string pickedAccountId

    signal accountPicked(string uniqueId, string avatarUrl)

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
                    visible: root.picksOnly ? item.uniqueId === root.pickedAccountId : item.selected
                    name: "check"
                    color: Theme.primary
                }
            }
            onTriggered: {
                if (root.picksOnly)
                    root.accountPicked(item.uniqueId, item.avatarUrl)
                else
                    controller.pick(item.uniqueId)
            }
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
        onTriggered: sheet.createObject(Overlay.overlay)
    }

    Component {
        id: sheet
        BottomSheet {
            page: AccountPage {
                router: null
                allowAccountManagement: true
                showNotificationBadge: true
                activity: root.activity
            }
        }
    }
}
