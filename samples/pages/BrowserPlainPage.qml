pragma ComponentBehavior: Bound
import QtQuick

// The in-app browser on a page that came over plain http: the open lock.
Item {
    required property var fixture

    BrowserSample {
        anchors.fill: parent
        shownUrl: "http://example.org/article/1"
        shownTitle: "An article over plain http"
    }
}
