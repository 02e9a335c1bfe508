pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The more button of the filter screens, whose menu holds the "Hide
// filtered content" switch.
ToolButton {
    id: root

    objectName: "filterMoreButton"
    icon.source: "image://icon/more?color=" + encodeURIComponent(Theme.onSurface.toString())
    Accessible.name: qsTrId("filter-more")
    ToolTip.visible: hovered || visualFocus
    ToolTip.text: qsTrId("filter-more")
    onClicked: menu.open()

    Menu {
        id: menu
        y: root.height

        PopupMenuSwitchItem {
            objectName: "hideFilteredContentSwitch"
            text: qsTrId("common-hide-filtered-content")
            checked: Preferences.hideFilteredContent
            onToggled: Preferences.hideFilteredContent = checked
        }
    }
}
