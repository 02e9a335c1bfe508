pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Tavlo

// A list row: the title in body text, a tint while hovered or pressed.
T.ItemDelegate {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    padding: 12
    horizontalPadding: 16
    spacing: 12
    font.pixelSize: 16

    icon.width: 24
    icon.height: 24
    icon.color: Theme.primary

    contentItem: IconLabel {
        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display
        alignment: control.display === IconLabel.IconOnly || control.display === IconLabel.TextUnderIcon
                   ? Qt.AlignCenter : Qt.AlignLeft
        icon: control.icon
        text: control.text
        font: control.font
        color: Theme.onSurface
        opacity: control.enabled ? 1 : 0.38
    }

    background: Rectangle {
        implicitWidth: 100
        implicitHeight: 48
        color: control.highlighted ? Theme.surfaceContainer : "transparent"

        StateLayer {
            hovered: control.hovered
            pressed: control.down
        }
        FocusRing {
            visible: control.visualFocus
            outset: -2
        }
    }
}
