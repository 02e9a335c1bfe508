pragma ComponentBehavior: Bound
import QtQuick

// Escape, Alt+Left and the mouse's back button over a router's layout, while
// enabled: the layout has a page to go back from. Otherwise the keys stay
// with the page shown (the compose card closes itself).
Item {
    id: root

    signal backRequested

    anchors.fill: parent
    // Under the pages: a back button a page takes is the page's.
    z: -1

    Shortcut {
        sequences: ["Escape", "Alt+Left"]
        enabled: root.enabled
        onActivated: root.backRequested()
    }
    TapHandler {
        acceptedButtons: Qt.BackButton
        onTapped: root.backRequested()
    }
}
