pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The tab shell's body over the branch stacks: the toasts show over it, and
// it is the window's drop target for photos and videos, outlined while files
// are dragged over it.
DropArea {
    id: body

    required property TabNavigationShell shell

    Component.onCompleted: shell.body = body
    onEntered: drag => {
        if (drag.hasUrls)
            body.shell.dragEntered();
        else
            drag.accepted = false;
    }
    onExited: body.shell.dragLeft()
    onDropped: drop => body.shell.dropped(drop.urls)

    Rectangle {
        anchors.fill: parent
        anchors.margins: 8
        visible: body.shell.isDragging
        radius: 16
        color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.12)
        border.color: Theme.primary
        border.width: 2
    }
}
