pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// The compose card's bar: close, the posting account (its menu picks
// another), the characters left and send.
Item {
    id: root

    required property ComposeController controller
    property AccountActivityCubit activity: null

    implicitHeight: 56

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 8

        ToolButton {
            objectName: "composeClose"
            icon.source: "image://icon/close?color=" + encodeURIComponent(Theme.primary.toString())
            Accessible.name: qsTrId("compose-close")
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("compose-close") + " (Esc)"
            onClicked: root.controller.close()
        }

        ToolButton {
            id: accountButton
            objectName: "composeAccount"
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            Accessible.name: qsTrId("accounts-title")
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("accounts-title")
            onClicked: menu.showAccountMenu(accountButton)
            contentItem: RowLayout {
                spacing: 8
                AccountAvatarImage {
                    url: root.controller?.accountAvatarUrl ?? ""
                    size: 24
                }
                Text {
                    Layout.fillWidth: true
                    text: root.controller?.accountName ?? ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: CommonTextStyle.headline.font
                    color: Theme.onSurface
                }
            }
        }

        Item {
            Layout.fillWidth: true
        }

        Text {
            objectName: "composeCounter"
            text: root.controller?.remaining ?? ""
            font: CommonTextStyle.subheadline.font
            color: (root.controller?.remaining ?? 1) > 0 ? Theme.secondary : Theme.error
        }

        ToolButton {
            objectName: "composeSend"
            enabled: root.controller?.canSend ?? false
            opacity: enabled ? 1 : 0.6
            icon.source: "image://icon/send?color=" + encodeURIComponent(Theme.primary.toString())
            Accessible.name: qsTrId("compose-send")
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("compose-send") + " (Ctrl+Enter)"
            onClicked: root.controller.send()
        }
    }

    AccountMenu {
        id: menu
        activity: root.activity
        allowAccountManagement: false
        picksOnly: true
        pickedAccountId: root.controller?.accountId ?? ""
        onAccountPicked: uniqueId => root.controller.pickAccount(uniqueId)
    }
}
