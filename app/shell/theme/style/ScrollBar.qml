pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tavlo

// A slim rounded thumb that shows while scrolling or hovered and widens
// under the pointer.
T.ScrollBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 2
    visible: control.policy !== T.ScrollBar.AlwaysOff
    minimumSize: orientation === Qt.Horizontal ? height / width : width / height

    contentItem: Rectangle {
        implicitWidth: control.interactive ? (control.hovered || control.pressed ? 8 : 6) : 4
        implicitHeight: control.interactive ? (control.hovered || control.pressed ? 8 : 6) : 4
        radius: Math.min(width, height) / 2
        color: Theme.onSurface
        opacity: control.policy === T.ScrollBar.AlwaysOn || (control.active && control.size < 1.0)
                 ? (control.pressed ? 0.5 : 0.35) : 0

        Behavior on opacity {
            NumberAnimation { duration: 250 }
        }
    }
}
