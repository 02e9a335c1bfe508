pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The keyword field of the filter screens: a pill on the container colour
// with the hint that keywords are separated by a vertical bar.
TextField {
    id: root

    implicitHeight: 40
    leftPadding: 12
    rightPadding: 12
    placeholderText: qsTrId("common-keyword-hint")
    Accessible.name: qsTrId("filter-keyword")
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    background: Rectangle {
        radius: height / 2
        color: Theme.surfaceContainer
        border.width: root.activeFocus ? 2 : 0
        border.color: Theme.primary
    }
}
