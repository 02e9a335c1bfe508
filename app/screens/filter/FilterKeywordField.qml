pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The keyword field of the filter screens: a pill on the container colour
// with the hint that keywords are separated by a vertical bar. Enter is the
// field's alone: it submits, and the page under a sheet never sees it.
TextField {
    id: root

    implicitHeight: 40
    leftPadding: 12
    rightPadding: 12
    placeholderText: qsTrId("common-keyword-hint")
    Accessible.name: qsTrId("filter-keyword")
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText

    signal submitted

    Keys.onReturnPressed: event => {
        event.accepted = true
        root.submitted()
    }
    Keys.onEnterPressed: event => {
        event.accepted = true
        root.submitted()
    }
    background: Rectangle {
        radius: height / 2
        color: Theme.surfaceContainer
        border.width: root.activeFocus ? 2 : 0
        border.color: Theme.primary
    }
}
