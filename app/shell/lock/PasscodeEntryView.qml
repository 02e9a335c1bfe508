pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The application lock over the whole window, above every page, sheet and
// alert: a blur while the window only lost the focus; a blur with the
// keypad once it was hidden; the keyring notice while the passcode cannot be
// read. Being modal, it also keeps the pages' shortcuts and clicks away.
// The lock's state is the entry's; this draws it and runs its animations.
Popup {
    id: root

    property PasscodeEntry entry: null
    // What the blur shows, blurred: the application under the lock.
    property Item backdrop: null

    property real blurOpacity: 0
    property real reveal: 1
    property real dismissal: 0

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    z: 1000
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    visible: root.entry !== null && root.entry.locked
    enter: null
    exit: null
    Overlay.modal: Item {}
    background: Item {}

    NumberAnimation {
        id: blurIn

        target: root
        property: "blurOpacity"
        from: 0
        to: 1
        duration: 200
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
    }
    NumberAnimation {
        id: blurOut

        target: root
        property: "blurOpacity"
        to: 0
        duration: 200
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
        onFinished: root.entry.blurReversalFinished()
    }
    NumberAnimation {
        id: revealIn

        target: root
        property: "reveal"
        from: 0
        to: 1
        duration: 250
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.215, 0.61, 0.355, 1, 1, 1]
    }
    NumberAnimation {
        id: dismissOut

        target: root
        property: "dismissal"
        from: 0
        to: 1
        duration: 250
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.55, 0.055, 0.675, 0.19, 1, 1]
        onFinished: root.entry.dismissFinished()
    }

    Connections {
        target: root.entry

        function onBlurStarted() {
            blurOut.stop();
            root.dismissal = 0;
            blurIn.restart();
        }
        function onBlurReversalStarted() {
            blurIn.stop();
            blurOut.restart();
        }
        function onShownAtOnce() {
            blurIn.stop();
            blurOut.stop();
            root.blurOpacity = 1;
            root.reveal = 1;
            root.dismissal = 0;
        }
        function onRevealStarted() {
            root.dismissal = 0;
            revealIn.restart();
        }
        function onDismissStarted() {
            dismissOut.restart();
        }
    }

    // Nothing under the lock may take the keyboard (a page that shows takes
    // the focus): it comes straight back to the lock.
    Connections {
        target: root.visible ? layers.Window.window : null

        function onActiveFocusItemChanged() {
            let item = layers.Window.activeFocusItem;
            while (item !== null && item !== layers)
                item = item.parent;
            if (item === null)
                layers.forceActiveFocus();
        }
    }

    contentItem: PasscodeLockLayers {
        id: layers

        backdrop: root.backdrop
        blurOpacity: root.blurOpacity
        reveal: root.reveal
        dismissal: root.dismissal
        dismissing: root.entry !== null && root.entry.dismissing
        keypad: root.entry !== null ? root.entry.keypad : null
        storeFailure: root.entry !== null ? root.entry.storeFailure : ""
        keyringLocked: root.entry !== null && root.entry.keyringLocked
        onUnlockRequested: root.entry.unlockKeyring()
        onRetryRequested: root.entry.retryStore()
    }
}
