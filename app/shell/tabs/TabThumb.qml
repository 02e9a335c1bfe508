pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The thumb over a row of equal cells: one cell wide (inset 4) at an
// alignment (-1 the first cell, +1 the last), grown on every side and
// deformed by the jelly scale. Under the icons a faint stadium; over them a
// glass lens on the row.
Item {
    id: root

    property real cellWidth: 0
    property real rowWidth: 0
    property real alignment: 0
    property real growth: 0
    property size jelly: Qt.size(1, 1)
    property bool lens: false
    property Item lensBackdrop: null
    property bool liquid: true

    Item {
        id: shape
        width: Math.max(0, root.cellWidth - 8 + 2 * root.growth)
        height: Math.max(0, root.height - 8 + 2 * root.growth)
        x: (root.alignment + 1) / 2 * (root.rowWidth - root.cellWidth) + root.cellWidth / 2 - width / 2
        y: (root.height - height) / 2
        transform: Scale {
            origin.x: shape.width / 2
            origin.y: shape.height / 2
            xScale: root.jelly.width
            yScale: root.jelly.height
        }

        Rectangle {
            anchors.fill: parent
            visible: !root.lens
            radius: height / 2
            color: Theme.onSurface
            opacity: 0.1
        }
        LiquidGlassLayer {
            anchors.fill: parent
            visible: root.lens
            radius: 64
            backdrop: root.lensBackdrop
            liquid: root.liquid
            frosted: !root.liquid
        }
    }
}
