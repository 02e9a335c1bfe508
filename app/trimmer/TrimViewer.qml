pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The strip of thumbnails with the selection frame over it. The frame's
// handles and the frame itself are dragged; a long video's strip scrolls
// under it. The arrow keys move the frame, a tenth of its strip at a time.
Item {
    id: root

    required property TrimSelection selection
    // Where the playback stands on the strip, below 0 for nowhere.
    property real scrubberPos: -1
    readonly property real padding: 14
    readonly property real stripWidth: Math.max(0, width - 2 * padding)

    implicitHeight: 44
    activeFocusOnTab: true
    Accessible.role: Accessible.Slider

    onStripWidthChanged: root.selection.layOut(root.stripWidth)
    Component.onCompleted: root.selection.layOut(root.stripWidth)

    function nudge(dx) {
        const centre = root.padding + (root.selection.startPos + root.selection.endPos) / 2
        root.selection.press(centre)
        root.selection.move(dx, centre + dx)
        root.selection.release()
    }
    Keys.onLeftPressed: root.nudge(-root.stripWidth / 10)
    Keys.onRightPressed: root.nudge(root.stripWidth / 10)

    Item {
        x: root.padding
        width: root.stripWidth
        height: root.height
        clip: true

        ThumbnailStrip {
            x: -root.selection.scrollOffset
            width: root.selection.stripLength
            height: root.height
            selection: root.selection

            Behavior on x {
                enabled: !dragArea.pressed || root.selection.dragging
                NumberAnimation {
                    duration: 100
                    easing.type: Easing.Bezier
                    easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
                }
            }
        }
    }

    TrimEditorPainter {
        anchors.fill: parent
        visible: root.selection.laidOut
        startPos: root.selection.startPos
        endPos: root.selection.endPos
        scrubberPos: root.scrubberPos
        startCircle: root.selection.dragging && root.selection.dragType === 0 ? 8 : 5
        endCircle: root.selection.dragging && root.selection.dragType === 2 ? 8 : 5
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: "white"
        border.width: 1
        radius: 4
        visible: root.activeFocus
    }

    MouseArea {
        id: dragArea

        property real last: 0

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => {
            root.forceActiveFocus()
            dragArea.last = mouse.x
            root.selection.press(mouse.x)
        }
        onPositionChanged: mouse => {
            root.selection.move(mouse.x - dragArea.last, mouse.x)
            dragArea.last = mouse.x
        }
        onReleased: root.selection.release()
        onCanceled: root.selection.release()
    }
}
