pragma ComponentBehavior: Bound
import QtQuick

// The in-app browser on a page that came over https: the closed lock.
Item {
    required property var fixture

    BrowserSample {
        anchors.fill: parent
        shownUrl: "https://fanfou.com/privacy"
        shownTitle: "Privacy policy · Fanfou"
    }
}
