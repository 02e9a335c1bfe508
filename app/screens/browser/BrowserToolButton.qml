pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// One button of the browser's toolbar: an icon with its name as tooltip,
// and a context menu on a right click where it has one.
ToolButton {
    id: button

    property string label

    signal contextMenuRequested

    display: AbstractButton.IconOnly
    text: label
    Accessible.name: label
    ToolTip.visible: hovered || visualFocus
    ToolTip.text: label
    opacity: enabled ? 1 : 0.38

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: button.contextMenuRequested()
    }
}
