pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The app bar's refresh, for a mouse that should not have to pull the list
// down (F5 and r do the same from the keyboard).
Item {
    id: root

    signal pressed

    implicitWidth: 36
    implicitHeight: 36
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("common-refresh")

    AppIcon {
        anchors.centerIn: parent
        name: "refresh"
        color: Theme.onSurface
    }
    TapHandler {
        onTapped: root.pressed()
    }
    HoverHandler {
        id: hover
    }
    ToolTip.visible: hover.hovered
    ToolTip.text: qsTrId("common-refresh") + " (F5)"
}
