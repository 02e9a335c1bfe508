pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// A popup-menu entry with a switch at its end, its title lined up with the
// other entries'.
SwitchDelegate {
    id: root

    font: CommonTextStyle.callout.font
}
