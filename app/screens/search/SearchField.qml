pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The search field of the search pages: a pill with the search icon at its
// start and the keyword hint. Enter hands the text over as typed.
TextField {
    id: root

    signal searchRequested(string text)

    implicitHeight: 40
    leftPadding: 12 + 20 + 8
    rightPadding: 12
    topPadding: 0
    bottomPadding: 0
    font.pixelSize: 15
    placeholderText: qsTrId("common-keyword-hint")
    inputMethodHints: Qt.ImhNoPredictiveText
    Accessible.name: qsTrId("common-search")

    background: Rectangle {
        implicitWidth: 220
        implicitHeight: 40
        radius: height / 2
        color: Theme.surfaceContainer
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus ? Theme.primary
            : Qt.rgba(Theme.onSurfaceVariant.r, Theme.onSurfaceVariant.g, Theme.onSurfaceVariant.b, 0.45)

        AppIcon {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            name: "search"
            size: 20
            color: Theme.secondaryText
        }
    }

    Keys.onReturnPressed: root.searchRequested(root.text)
    Keys.onEnterPressed: root.searchRequested(root.text)
}
