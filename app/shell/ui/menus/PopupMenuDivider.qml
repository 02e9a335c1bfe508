pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// A 1-point line between groups of popup-menu entries.
MenuSeparator {
    contentItem: Rectangle {
        implicitHeight: 1
        color: Theme.separator
    }
}
