pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// A tab's unread count on a small pill; nothing while the count is 0.
Rectangle {
    id: root

    property real count: 0

    visible: count > 0
    height: 18
    width: Math.max(height, label.implicitWidth + 10)
    radius: height / 2
    color: Theme.error

    Text {
        id: label
        anchors.centerIn: parent
        text: String(root.count)
        textFormat: Text.PlainText
        color: Theme.onError
        font.family: CommonTextStyle.caption2.font.family
        font.pixelSize: CommonTextStyle.caption2.pixelSize
        font.weight: Font.Bold
    }
}
