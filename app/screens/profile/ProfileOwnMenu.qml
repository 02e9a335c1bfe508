pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// The menu of one's own profile: the follow requests with their pending
// count, and the block list.
Menu {
    id: root

    required property ProfilePageController controller

    PopupMenuItem {
        id: requests
        text: qsTrId("common-follow-requests")
        contentItem: RowLayout {
            spacing: 12
            Text {
                Layout.fillWidth: true
                text: requests.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: CommonTextStyle.body.font
                color: Theme.onSurface
            }
            Rectangle {
                visible: root.controller.followRequestCount > 0
                implicitWidth: Math.max(22, count.implicitWidth + 10)
                implicitHeight: 22
                radius: 11
                color: Theme.error
                Text {
                    id: count
                    anchors.centerIn: parent
                    text: root.controller.followRequestCount
                    textFormat: Text.PlainText
                    font: CommonTextStyle.caption1.font
                    color: Theme.onError
                }
            }
        }
        onTriggered: root.controller.open(ProfilePageController.FollowRequests)
    }
    PopupMenuItem {
        text: qsTrId("common-block-list")
        onTriggered: root.controller.open(ProfilePageController.BlockList)
    }
}
