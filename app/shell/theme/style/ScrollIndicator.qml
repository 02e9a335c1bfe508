pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tavlo

T.ScrollIndicator {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 2

    contentItem: Rectangle {
        implicitWidth: 4
        implicitHeight: 4
        radius: 2
        color: Theme.onSurface
        visible: control.size < 1.0
        opacity: control.active ? 0.35 : 0

        Behavior on opacity {
            NumberAnimation { duration: 250 }
        }
    }
}
