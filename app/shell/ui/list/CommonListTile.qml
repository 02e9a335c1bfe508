pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// A list row that lights up while pressed and follows the pointer.
Item {
    id: root

    default property alias content: body.data
    readonly property bool pressed: tap.pressed
    readonly property bool hovered: hover.hovered

    signal clicked
    signal pressAndHold

    implicitWidth: body.childrenRect.width
    implicitHeight: Math.max(44, body.childrenRect.height)

    Rectangle {
        anchors.fill: parent
        color: root.pressed ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.08) : "transparent"
    }
    Item {
        id: body
        anchors.fill: parent
    }
    HoverHandler {
        id: hover
    }
    TapHandler {
        id: tap
        // Takes the press, so a row in a sheet never also taps what lies
        // under the sheet; a list around it can still take a drag over.
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: root.clicked()
        onLongPressed: root.pressAndHold()
    }
}
