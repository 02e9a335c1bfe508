pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// A round button of the profile's action row: a 20-pixel icon, its name as
// tooltip and accessible name.
AbstractButton {
    id: root

    required property string iconName
    required property string tooltip
    // A count shown on the button's corner when above 0.
    property int badge: 0

    implicitWidth: 45
    implicitHeight: 45
    focusPolicy: Qt.StrongFocus
    Accessible.name: tooltip
    ToolTip.visible: hovered
    ToolTip.text: tooltip

    background: Rectangle {
        radius: width / 2
        color: root.down ? Qt.alpha(Theme.onSurface, 0.16) : Qt.alpha(Theme.surface, 0.7)
        border.width: root.visualFocus ? 2 : 1
        border.color: root.visualFocus ? Theme.primary : Qt.alpha(Theme.onSurface, 0.12)
    }
    contentItem: Item {
        AppIcon {
            anchors.centerIn: parent
            name: root.iconName
            size: 20
            color: Theme.onSurface
        }
        Rectangle {
            visible: root.badge > 0
            x: parent.width - width / 2 - 4
            y: -4
            width: Math.max(18, badgeText.implicitWidth + 8)
            height: 18
            radius: 9
            color: Theme.error
            Text {
                id: badgeText
                anchors.centerIn: parent
                text: root.badge
                font: CommonTextStyle.caption2.font
                color: Theme.onError
            }
        }
    }
}
