pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// One rule on the filter page: swiped aside either way far enough, or
// deleted from its menu (right click or the menu key) or with the Delete
// key, it is gone. Its content is the rule's status, user or keyword.
DismissibleRow {
    id: root

    required property string ruleKey
    required property FilterPageController controller
    // What the row says in its menu and to a screen reader.
    property string label

    onReleased: fraction => {
        if (root.controller.releaseAt(fraction) === SwipeRelease.Commit)
            root.commit()
        else
            root.settle()
    }
    onDeleteRequested: {
        root.collapse()
        root.controller.deleteRule(root.ruleKey)
    }

    activeFocusOnTab: true
    Keys.onDeletePressed: root.deleteRequested()
    Keys.onMenuPressed: menu.popup(root, 16, root.height / 2)
    Accessible.role: Accessible.ListItem
    Accessible.name: root.label

    TapHandler {
        acceptedButtons: Qt.RightButton
        // Taken at the press: the page's own right-click menu stays shut.
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: (point) => menu.popup(root, point.position.x, point.position.y)
    }

    Menu {
        id: menu
        PopupMenuItem {
            text: qsTrId("common-delete")
            onTriggered: root.deleteRequested()
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: root.activeFocus
        color: "transparent"
        border.width: 2
        border.color: Theme.primary
        z: 1
    }
}
