pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// One user of a user list: avatar (unless avatars are off), name, the line
// of counts and up to two lines of bio; on the follow requests the menu
// that accepts or ignores the request, disabled while it is being answered.
// A tap on the row opens the user's profile.
CommonListTile {
    id: root

    required property userProfile user
    required property string userId
    required property bool handling
    required property UserListPageController controller

    readonly property string bio: user.description ? user.description : ""

    implicitHeight: content.implicitHeight + 24
    Accessible.role: Accessible.Button
    Accessible.name: user.screenName
    onClicked: root.controller.openUser(root.user)

    RowLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 12
        spacing: 12

        TimelineAvatar {
            Layout.alignment: Qt.AlignTop
            visible: !Preferences.timelineNoAvatar
            size: 44
            url: root.user.profileImageUrlLarge ?? ""
            onTapped: root.controller.openUser(root.user)
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 4
            Text {
                Layout.fillWidth: true
                text: root.user.screenName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: CommonTextStyle.headline.font.family
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: Theme.onSurface
            }
            Text {
                Layout.fillWidth: true
                text: root.controller.countsLine(root.user)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: CommonTextStyle.footnote.font
                color: Theme.tertiaryText
            }
            Text {
                Layout.fillWidth: true
                visible: root.bio.length > 0
                text: root.bio
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font: CommonTextStyle.subheadline.font
                color: Theme.secondaryText
            }
        }
        ToolButton {
            id: requestButton
            objectName: "requestMenuButton"
            Layout.alignment: Qt.AlignTop
            visible: root.controller.isFollowRequests
            enabled: !root.handling
            padding: 8
            icon.source: "image://icon/more?color=" + encodeURIComponent(Theme.onSurface.toString())
            Accessible.name: qsTrId("userlist-handle-request")
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("userlist-handle-request")
            onClicked: requestMenu.popup(requestButton, 0, requestButton.height)

            Menu {
                id: requestMenu
                PopupMenuItem {
                    text: qsTrId("userlist-accept-request")
                    onTriggered: root.controller.answerFollowRequest(root.userId, true)
                }
                PopupMenuItem {
                    text: qsTrId("userlist-ignore-request")
                    onTriggered: root.controller.answerFollowRequest(root.userId, false)
                }
            }
        }
    }
}
