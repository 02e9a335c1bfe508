pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The one sheet of the application: a page in a sheet from the bottom, half
// the window at first, pulled up by its handle to the whole window, closed by
// pulling it down, Escape, a press outside or the page's own close button. It
// shows the page it is given, which goes with it, or the page the router
// makes for a location, which the router keeps until the sheet closes (held
// already by the opener when the location needs an object handed along). A
// page that can be shown in a sheet has `modal` (set here: it shows a close
// button) and asks to go with `closeRequested`.
Popup {
    id: root

    // The page shown; or none, and the router's page of the location. With a
    // location too: the router's page, held by the opener.
    property Item page: null
    property MainRouter router: null
    property string location
    property real fraction: 0.5
    readonly property bool routed: root.location.length > 0
    // The area the sheet rises in: the window's overlay, which goes before
    // the sheet when the window closes.
    readonly property real areaWidth: root.parent ? root.parent.width : 0
    readonly property real areaHeight: root.parent ? root.parent.height : 0

    function place() {
        root.page.parent = holder
        root.page.anchors.fill = holder
        // Pages differ; these two are the ones a sheet asks of any of them.
        if ("modal" in root.page)
            root.page["modal"] = true
        if ("closeRequested" in root.page)
            root.page["closeRequested"].connect(root.close)
    }

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(root.areaWidth, 640)
    height: Math.round(root.areaHeight * fraction)
    x: Math.round((root.areaWidth - width) / 2)
    y: root.areaHeight - height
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
            radius: 16
            color: Theme.background
            border.color: Theme.surfaceContainerHigh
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
                    root.fraction = Math.max(0.1, Math.min(1, startFraction - translation.y / root.areaHeight))
            }
        }
    }

    contentItem: Item {
        id: holder
        objectName: "bottomSheetPage"
        clip: true
    }

    Component.onCompleted: {
        if (root.routed && root.router && !root.page)
            root.page = root.router.holdSheetPage(root.location)
        if (!root.page) {
            root.destroy()
            return
        }
        root.place()
        // Once the sheet is in its window: one made with a page that is still
        // being set up is not yet.
        // The linter of Qt 6.4 takes Qt.callLater for a property, not the method it is.
        Qt.callLater(root.open) // qmllint disable type
    }
    onClosed: {
        // Released while still shown, the page goes once it leaves the sheet,
        // after whatever of it asked to close has returned.
        if (root.routed && root.router) {
            root.router.releaseSheetPage(root.page)
            root.page.parent = null
        }
        root.destroy()
    }
}
