pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The accounts in a sheet from the bottom: half the window at first, pulled
// up by its handle to the whole window, closed by pulling it down or its
// close button.
Popup {
    id: root

    property AccountActivityCubit activity: null
    property real fraction: 0.5

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(parent.width, 640)
    height: Math.round(parent.height * fraction)
    x: Math.round((parent.width - width) / 2)
    y: parent.height - height
    padding: 0
    topPadding: 20

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.32)
    }
    background: Item {
        clip: true
        Rectangle {
            width: parent.width
            height: parent.height + radius
            radius: 24
            color: Theme.background
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 36
            height: 4
            radius: 2
            color: Theme.outlineVariant
        }
        DragHandler {
            target: null
            xAxis.enabled: false
            property real startFraction: 0.5
            onActiveChanged: {
                if (active)
                    startFraction = root.fraction
                else if (root.fraction < 0.3)
                    root.close()
            }
            onTranslationChanged: {
                if (active)
                    root.fraction = Math.max(0.1, Math.min(1, startFraction - translation.y / root.parent.height))
            }
        }
    }

    contentItem: AccountPage {
        router: null
        modal: true
        allowAccountManagement: true
        showNotificationBadge: true
        activity: root.activity
        onCloseRequested: root.close()
    }

    Component.onCompleted: open()
    onClosed: destroy()
}
