pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Tavlo

// An icon button of bars and toolbars: the icon in the accent on a circle
// that only shows when hovered or pressed.
T.ToolButton {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 8
    spacing: 6
    font.pixelSize: 15

    icon.width: 24
    icon.height: 24
    icon.color: Theme.primary

    contentItem: IconLabel {
        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display
        icon: control.icon
        text: control.text
        font: control.font
        color: Theme.primary
        opacity: control.enabled ? 1 : 0.38
    }

    background: Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        radius: height / 2
        color: control.checked ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.12) : "transparent"

        StateLayer {
            hovered: control.hovered
            pressed: control.down
            tint: Theme.primary
        }
        FocusRing {
            visible: control.visualFocus
            cornerRadius: parent.radius
        }
    }
}
