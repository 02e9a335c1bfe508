pragma ComponentBehavior: Bound
import QtQuick

// The in-app browser given an address it does not load: it names it.
Item {
    required property var fixture

    BrowserSample {
        anchors.fill: parent
        address: "javascript:alert(1)"
    }
}
