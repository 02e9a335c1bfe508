pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The two tabs of a repost's detail page, "Post details" and "Original
// post": a pill behind the selected one, whose title is bold.
Rectangle {
    id: root

    property int currentIndex: 0

    signal selected(int index)

    implicitWidth: row.implicitWidth + 4
    implicitHeight: 36
    radius: 999
    color: Theme.surfaceContainerHigh

    Rectangle {
        x: row.x + (root.currentIndex === 0 ? first.x : second.x)
        y: 2
        width: root.currentIndex === 0 ? first.width : second.width
        height: parent.height - 4
        radius: 999
        color: Theme.surface
        border.width: 1
        border.color: Theme.separator

        Behavior on x {
            NumberAnimation {
                duration: 200
                easing.type: Easing.OutCubic
            }
        }
    }

    Row {
        id: row
        x: 2
        height: parent.height

        StatusDetailTab {
            id: first
            objectName: "postTabButton"
            text: qsTrId("status-detail-title")
            selectedTab: root.currentIndex === 0
            onClicked: root.selected(0)
        }
        StatusDetailTab {
            id: second
            objectName: "originalTabButton"
            text: qsTrId("status-detail-original")
            selectedTab: root.currentIndex === 1
            onClicked: root.selected(1)
        }
    }
}
