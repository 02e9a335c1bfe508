pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The first screen of a fresh installation: no accounts yet.
Item {
    required property var fixture

    AccountPage {
        anchors.fill: parent
        router: null
        activity: null
    }
}
