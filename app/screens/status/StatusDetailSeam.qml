pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// A seam between the parts of a conversation: an icon and a count ("2
// replies", "3 in thread") over a hairline.
Item {
    id: root

    required property string icon
    required property string caption

    implicitHeight: row.height + 4 + 1

    Row {
        id: row
        x: 16
        y: 2
        spacing: 6

        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: 18
            color: Theme.secondaryText
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.caption
            textFormat: Text.PlainText
            font: CommonTextStyle.sectionCaptionStyle.font
            color: Theme.secondaryText
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.separator
    }
}
