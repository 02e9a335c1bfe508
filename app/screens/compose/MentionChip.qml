pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// One suggested user for the mention being typed: the avatar and the screen
// name; a click puts the mention in the editor.
AbstractButton {
    id: root

    required property string name
    required property string avatarUrl

    implicitWidth: label.implicitWidth + 16 + 6 + 24
    implicitHeight: 32
    Accessible.name: "@" + name
    ToolTip.visible: hovered
    ToolTip.text: "@" + name

    background: Rectangle {
        radius: height / 2
        color: root.hovered || root.pressed ? Theme.surfaceContainerHighest : Theme.surfaceContainerHigh
    }
    contentItem: Item {
        AccountAvatarImage {
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            url: root.avatarUrl
            size: 16
        }
        Text {
            id: label
            x: 8 + 16 + 6
            anchors.verticalCenter: parent.verticalCenter
            text: root.name
            textFormat: Text.PlainText
            font.pixelSize: 16 + Preferences.textScaleDelta
            font.weight: Font.DemiBold
            color: Theme.onSurface
        }
    }
}
