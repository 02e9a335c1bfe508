pragma ComponentBehavior: Bound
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

    Loader {
        id: scaffold

        // Loaded by its address rather than named as a type, so the first
        // frame (the ring) does not wait for the types of the scaffold.
        function show() {
            source = "";
            if (root.app.tree)
                setSource("../root/MainScaffold.qml", {
                    "tree": root.app.tree,
                    "notification": root.app.notification
                });
        }

        anchors.fill: parent
        asynchronous: true
        Component.onCompleted: show()

        Connections {
            target: root.app

            function onTreeChanged() {
                scaffold.show();
            }
        }
    }
}
