pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// One slot of the tab bar: the docked tab's icon (filled while current), with
// the overflow glyph when other tabs share the slot, or the action button;
// a pointer resting on it shows its name.
Item {
    id: root

    property bool isAction: false
    property string actionIcon
    property string icon
    property string activeIcon
    property bool current: false
    property bool hasAlternatives: false
    // Whether a tab hidden in this slot has anything unread.
    property bool alternativesUnread: false
    // The simplified glass marks the current slot with a pill.
    property bool pill: false
    // The tab's or the action's name.
    property string label

    Accessible.role: isAction ? Accessible.Button : Accessible.PageTab
    Accessible.name: label
    // A bar faded out (over a conversation) keeps its place but names nothing.
    ToolTip.visible: hover.hovered && root.enabled && label.length > 0
    ToolTip.text: label
    ToolTip.delay: 500

    // Only watches: the bar takes the presses.
    HoverHandler {
        id: hover
    }

    opacity: isAction || current ? 1 : 0.6
    Behavior on opacity {
        NumberAnimation { duration: 300 }
    }

    Rectangle {
        anchors.centerIn: parent
        visible: !root.isAction && root.pill
        height: 48
        width: root.current ? Math.floor(root.width) : 0
        radius: height / 2
        color: Theme.surfaceTint
        opacity: 0.1
        Behavior on width {
            NumberAnimation { duration: 200 }
        }
    }

    Item {
        id: box
        anchors.centerIn: parent
        width: 44
        height: 44

        Rectangle {
            anchors.fill: parent
            visible: root.isAction
            radius: height / 2
            color: Theme.surfaceTint
            AppIcon {
                anchors.centerIn: parent
                name: root.actionIcon
                size: 30
                color: Theme.onInverseSurface
            }
        }
        AppIcon {
            anchors.centerIn: parent
            visible: !root.isAction
            name: root.current ? root.activeIcon : root.icon
            size: 26
            color: root.current ? Theme.surfaceTint : Theme.onSurfaceVariant
        }
        // Reaches 10 past the right edge of the icon's box.
        AppIcon {
            x: box.width + 10 - size
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.isAction && root.hasAlternatives && !root.current
            name: "tab-overflow"
            size: 24
            color: root.alternativesUnread ? Theme.error : Theme.onSurface
            opacity: root.alternativesUnread ? 1 : 0.4
        }
    }
}
