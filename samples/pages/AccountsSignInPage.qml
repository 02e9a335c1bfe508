pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The sign-in form over the welcome page, as "Add an account" opens it.
Item {
    required property var fixture

    AccountPage {
        anchors.fill: parent
        router: null
        activity: null
    }
    AppLogin {
        id: login
        enter: null
    }
    // A popup opens once its item is in a window.
    Timer {
        running: true
        interval: 0
        onTriggered: login.open()
    }
}
