pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// Pull to refresh around a Flickable or ListView: feeds its pull past the top
// to the controller and runs refreshAction when the controller says so. Mouse
// and keyboard users refresh with F5, Ctrl+R or the context menu.
Item {
    id: root

    required property RefreshOverlayController controller
    required property Flickable flickable
    // Called to refresh; may answer a promise, whose settling ends it.
    property var refreshAction: null

    // Assigned, not bound: a Binding's value cannot carry a function.
    onRefreshActionChanged: root.controller.refreshAction = root.refreshAction
    Component.onCompleted: root.controller.refreshAction = root.refreshAction

    Connections {
        target: root.flickable
        function onContentYChanged() {
            root.controller.pulled(root.flickable.originY - root.flickable.contentY, root.flickable.dragging)
        }
        function onDraggingChanged() {
            if (!root.flickable.dragging)
                root.controller.released()
        }
    }

    Shortcut {
        // The linter of Qt 6.4 does not resolve the StandardKey enumeration QtQuick exports.
        sequences: [StandardKey.Refresh, "Ctrl+R"] // qmllint disable unqualified
        enabled: root.visible
        onActivated: root.controller.show()
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: menu.popup()
    }
    Menu {
        id: menu
        MenuItem {
            text: qsTrId("common-refresh")
            onTriggered: root.controller.show()
        }
    }

    Component.onDestruction: root.controller.refreshAction = undefined
}
