pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The top of the UI tree: the progress ring until the accounts are read,
// then the scaffold of the current account state, made anew for each tree,
// and above both the application lock and the passcode sheet of the
// settings.
Rectangle {
    id: root

    required property TavloApp app
    // None where the root is shown without the lock.
    property PasscodeEntry lock: null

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

        Binding {
            target: scaffold.item
            property: "locked"
            value: root.lock !== null && root.lock.locked
            when: scaffold.item !== null
        }

        Connections {
            target: root.app

            function onTreeChanged() {
                scaffold.show();
            }
        }
    }

    PasscodeEntryView {
        entry: root.lock
        backdrop: scaffold
    }
    PasscodeSettingSheet {
        entry: root.lock
    }
}
