pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Tavlo

// A stadium track with a round handle that grows and moves right when on.
T.Switch {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    padding: 6
    spacing: 12
    font.pixelSize: 15

    indicator: Rectangle {
        implicitWidth: 52
        implicitHeight: 32
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        opacity: control.enabled ? 1 : 0.38
        color: control.checked ? Theme.primary : Theme.surfaceContainerHighest
        border.width: control.checked ? 0 : 2
        border.color: Theme.onSurfaceVariant

        Rectangle {
            readonly property real size: control.down ? 28 : control.checked ? 24 : 16
            width: size
            height: size
            radius: size / 2
            readonly property real inset: (parent.height - height) / 2
            x: control.checked ? parent.width - width - inset : inset
            y: (parent.height - height) / 2
            color: control.checked ? Theme.onPrimary : Theme.onSurfaceVariant

            Behavior on x {
                enabled: !control.down
                NumberAnimation { duration: 120 }
            }
        }
        FocusRing {
            visible: control.visualFocus
            cornerRadius: parent.radius
        }
    }

    contentItem: CheckLabel {
        leftPadding: control.indicator && !control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.indicator && control.mirrored ? control.indicator.width + control.spacing : 0
        text: control.text
        font: control.font
        color: Theme.onSurface
        opacity: control.enabled ? 1 : 0.38
    }
}
