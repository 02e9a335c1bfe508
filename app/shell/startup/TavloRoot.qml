import QtQuick
import Tavlo

// The top of the UI tree: the progress ring until the accounts are read,
// then the scaffold of the current account state, made anew for each tree.
Rectangle {
    id: root

    required property TavloApp app

    color: Theme.surface

    GradientRingIndicator {
        anchors.centerIn: parent
        visible: !root.app.initialized
    }

    Repeater {
        // A new tree (a reload, another account) replaces the scaffold whole.
        model: root.app.tree ? [root.app.tree] : []

        delegate: MainScaffold {
            required property AccountTree modelData

            tree: modelData
            notification: root.app.notification
            width: root.width
            height: root.height
        }
    }
}
