pragma ComponentBehavior: Bound
import QtQuick

// A telephone link clicked in the in-app browser: the question before
// another application opens it.
Item {
    required property var fixture

    BrowserSample {
        anchors.fill: parent
        shownUrl: "https://fanfou.com/contact"
        shownTitle: "Contact · Fanfou"
        telephone: true
    }
}
