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
    // Set for a menu that only chooses an account for its caller: the
    // check mark goes on this account, and a pick is handed to
    // accountChosen instead of selecting the account.
    property string chosenAccountId: ""

    signal accountChosen(string uniqueId)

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
        model: AccountListModel {}
        delegate: PopupMenuItem {
            id: item

            required property string uniqueId
            required property string screenName
            required property string avatarUrl
            required property bool selected

            text: screenName
            implicitWidth: 260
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
                    visible: root.chosenAccountId ? item.uniqueId === root.chosenAccountId : item.selected
                    name: "check"
                    color: Theme.primary
                }
            }
            onTriggered: {
                if (root.chosenAccountId)
                    root.accountChosen(item.uniqueId)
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
        onTriggered: sheet.createObject(Overlay.overlay, {"activity": root.activity})
    }

    Component {
        id: sheet
        AccountSheet {}
    }
}
