pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Tavlo

// A stadium button: filled in the accent when highlighted, a container tinted
// with the text colour otherwise (so it shows on any surface), text only when
// flat.
T.Button {
    id: control

    readonly property color contentColor: !enabled ? Theme.onSurface
        : highlighted ? Theme.onPrimary
        : flat ? Theme.primary : Theme.onSurface

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 8
    horizontalPadding: 20
    spacing: 8
    font.pixelSize: 15
    font.weight: Font.DemiBold

    icon.width: 20
    icon.height: 20
    icon.color: contentColor

    contentItem: IconLabel {
        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display
        icon: control.icon
        text: control.text
        font: control.font
        color: control.contentColor
        opacity: control.enabled ? 1 : 0.38
    }

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: 40
        radius: height / 2
        color: control.flat ? "transparent"
            : !control.enabled ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.12)
            : control.highlighted ? Theme.primary
            : Qt.tint(Theme.surfaceContainer, Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.08))
        border.width: control.flat || control.highlighted ? 0 : 1
        border.color: Theme.surfaceContainerHigh

        StateLayer {
            hovered: control.hovered
            pressed: control.down
            tint: control.contentColor
        }
        FocusRing {
            visible: control.visualFocus
            cornerRadius: parent.radius
        }
    }
}
