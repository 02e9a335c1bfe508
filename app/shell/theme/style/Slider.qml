pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tavlo

// A thin track filled in the accent up to a round handle.
T.Slider {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitHandleHeight + topPadding + bottomPadding)

    padding: 6

    handle: Rectangle {
        x: control.leftPadding + (control.horizontal ? control.visualPosition * (control.availableWidth - width)
                                                     : (control.availableWidth - width) / 2)
        y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2
                                                    : control.visualPosition * (control.availableHeight - height))
        implicitWidth: 22
        implicitHeight: 22
        radius: width / 2
        color: control.enabled ? Theme.primary : Theme.outline
        border.width: 3
        border.color: Theme.surface

        Rectangle {
            anchors.centerIn: parent
            width: parent.width + 16
            height: width
            radius: width / 2
            color: Theme.primary
            opacity: control.pressed ? 0.12 : control.hovered ? 0.08 : 0
        }
        FocusRing {
            visible: control.visualFocus
            cornerRadius: parent.radius
        }
    }

    background: Item {
        x: control.leftPadding + (control.horizontal ? 0 : (control.availableWidth - width) / 2)
        y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2 : 0)
        implicitWidth: control.horizontal ? 200 : 6
        implicitHeight: control.horizontal ? 6 : 200
        width: control.horizontal ? control.availableWidth : implicitWidth
        height: control.horizontal ? implicitHeight : control.availableHeight
        opacity: control.enabled ? 1 : 0.38

        Rectangle {
            anchors.fill: parent
            radius: 3
            color: Qt.rgba(Theme.onSurfaceVariant.r, Theme.onSurfaceVariant.g, Theme.onSurfaceVariant.b, 0.3)
        }
        Rectangle {
            y: control.horizontal ? 0 : control.visualPosition * parent.height
            width: control.horizontal ? control.position * parent.width : parent.width
            height: control.horizontal ? parent.height : control.position * parent.height
            radius: 3
            color: Theme.primary
        }
    }
}
