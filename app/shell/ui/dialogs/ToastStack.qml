pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The toasts of one window, stacked at its top; each leaves on its own.
Item {
    id: root

    anchors.fill: parent
    z: 1000

    // options: title, description, contentType, actionText, onAction, duration.
    function show(options) {
        toastComponent.createObject(column, { options: options })
    }

    Column {
        id: column
        anchors.top: parent.top
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 480)
        spacing: 8
    }

    Component {
        id: toastComponent
        SnackBarToast {
            width: column.width
        }
    }
}
