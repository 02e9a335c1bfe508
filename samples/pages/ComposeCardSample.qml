pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The dimmed barrier and the compose card of a sample draft over whatever
// lies below.
Item {
    id: root

    property string kind: "new"
    property bool fullRepostText: false
    property string typed: ""
    property bool photoMenu: false
    property bool photoPicker: false

    SampleCompose {
        id: draft
        kind: root.kind
        fullRepostText: root.fullRepostText
        preferences: Preferences
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 75 / 255)
    }

    ComposePage {
        id: page
        anchors.fill: parent
        router: null
        compose: draft.compose
        controller: draft.controller
        activity: null
    }

    function settle() {
        if (root.typed.length > 0)
            draft.controller.insertAtCursor(root.typed, 0, 0);
        if (root.photoMenu)
            draft.openPhotoMenu(page);
        if (root.photoPicker)
            draft.openPhotoPicker(page);
    }
    // The linter of Qt 6.4 takes Qt.callLater for a property, not the method it is.
    Component.onCompleted: Qt.callLater(root.settle) // qmllint disable type
}
