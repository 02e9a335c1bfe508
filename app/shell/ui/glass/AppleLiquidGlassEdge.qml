pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The bevel round a glass shape: a soft contact shadow under it, and over it
// a sheen from the top and, in light themes, a fine rim.
Item {
    id: root

    property real radius: 0
    default property alias content: holder.data

    readonly property real shapeRadius: Math.min(radius, width / 2, height / 2)
    readonly property bool shadersRun: GraphicsInfo.api !== GraphicsInfo.Software

    // A contact shadow: the shape moved down, blurred (sigma 4 dark, 3 light).
    RoundedGlow {
        visible: root.width > 0 && root.height > 0 && root.shadersRun
        x: 0
        y: Theme.dark ? 2 : 1.5
        width: root.width
        height: root.height
        glowRadius: Theme.dark ? 8 : 6
        cornerRadius: root.shapeRadius + glowRadius
        color: Qt.rgba(0, 0, 0, Theme.dark ? 0.25 : 0.03)
    }
    Item {
        id: holder
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        radius: root.shapeRadius
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.rgba(1, 1, 1, Theme.dark ? 0.05 : 0.18)
            }
            GradientStop {
                position: 0.45
                color: "transparent"
            }
        }
        border.width: Theme.dark ? 0 : 0.75
        border.color: Qt.rgba(1, 1, 1, 0.30)
    }
    Rectangle {
        visible: !Theme.dark
        anchors.fill: parent
        anchors.margins: 0.75
        radius: Math.max(0, root.shapeRadius - 0.75)
        color: "transparent"
        border.width: 0.4
        border.color: Qt.rgba(0, 0, 0, 0.10)
    }
}
