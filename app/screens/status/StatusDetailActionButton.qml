pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// One button of the detail page's action row: an icon in its colour, its
// name as tooltip, a share of the row's width.
ToolButton {
    id: root

    required property string iconName
    required property color tint
    required property string label

    Layout.fillWidth: true
    Layout.preferredHeight: 44
    display: AbstractButton.IconOnly
    icon.source: "image://icon/" + root.iconName + "?color=" + encodeURIComponent(root.tint.toString())
    icon.color: root.tint
    Accessible.name: label
    ToolTip.visible: hovered
    ToolTip.text: label
}
