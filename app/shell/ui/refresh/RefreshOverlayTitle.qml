pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// A page title that gives its place to the refresh ring while the list is
// pulled or refreshing; the two cross-fade over 200 ms.
Item {
    id: root

    required property RefreshOverlayController controller
    default property alias title: titleHolder.data

    implicitWidth: Math.max(titleHolder.childrenRect.width, ring.width)
    implicitHeight: Math.max(titleHolder.childrenRect.height, ring.height)

    Item {
        id: titleHolder
        anchors.fill: parent
        opacity: root.controller.showsIndicator ? 0 : 1
        Behavior on opacity {
            NumberAnimation {
                duration: 200
            }
        }
    }
    GradientRingIndicator {
        id: ring
        anchors.centerIn: parent
        size: 36
        progress: root.controller.indicatorProgress
        opacity: root.controller.showsIndicator ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation {
                duration: 200
            }
        }
    }
}
