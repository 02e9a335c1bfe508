pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// One tab of an account in the sidebar: its icon, label and unread badge,
// on a pill tinted while it is the tab shown.
AbstractButton {
    id: root

    required property tabSpec tab
    property bool highlighted: false
    property int count: 0

    implicitHeight: 48
    focusPolicy: Qt.StrongFocus
    text: qsTrId(tab.labelId)
    Accessible.name: text

    background: Rectangle {
        radius: 24
        color: root.highlighted ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.12)
                                : root.hovered || root.visualFocus ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.06)
                                : "transparent"
        Behavior on color {
            ColorAnimation {
                duration: 200
            }
        }
    }
    contentItem: Item {
        AppIcon {
            id: icon
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            name: root.highlighted ? root.tab.filledIcon : root.tab.outlineIcon
            color: root.highlighted ? Theme.primary : Theme.onSurfaceVariant
        }
        Text {
            anchors.left: icon.right
            anchors.leftMargin: 12
            anchors.right: badge.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: CommonTextStyle.body.font
            color: root.highlighted ? Theme.primary : Theme.onSurface
        }
        TabBadge {
            id: badge
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            count: root.count
        }
    }
}
