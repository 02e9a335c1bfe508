pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// A popup-menu entry with a switch.
SwitchDelegate {
    id: root

    leftPadding: 8
    rightPadding: 8
    font: CommonTextStyle.callout.font
}
