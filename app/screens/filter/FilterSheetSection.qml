pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The heading of a section of the filter sheet that opens and closes: its
// title and a chevron that points down while it is open.
ItemDelegate {
    id: root

    required property string title
    required property bool expanded

    signal toggled

    implicitHeight: 52
    leftPadding: 16
    rightPadding: 16
    Accessible.name: root.title
    onClicked: root.toggled()

    contentItem: Item {
        Text {
            anchors.left: parent.left
            anchors.right: chevron.left
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: CommonTextStyle.headline.font
            color: Theme.onSurface
        }
        AppIcon {
            id: chevron
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-right"
            size: 18
            color: Theme.secondaryText
            rotation: root.expanded ? 90 : 0
        }
    }
}
