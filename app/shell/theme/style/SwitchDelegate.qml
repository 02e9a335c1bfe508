pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tavlo

// A row with a switch (a menu's or a list's): the title, then the switch at
// the far end, never over the title.
T.SwitchDelegate {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    padding: 8
    horizontalPadding: 16
    spacing: 12
    font.pixelSize: 15

    indicator: SwitchTrack {
        button: control
        x: control.mirrored ? control.leftPadding : control.width - width - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2
    }

    contentItem: Text {
        leftPadding: control.mirrored && control.indicator ? control.indicator.width + control.spacing : 0
        rightPadding: !control.mirrored && control.indicator ? control.indicator.width + control.spacing : 0
        text: control.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        font: control.font
        color: Theme.onSurface
        opacity: control.enabled ? 1 : 0.38
    }

    background: Rectangle {
        implicitWidth: 100
        implicitHeight: 48
        radius: 12
        color: "transparent"

        StateLayer {
            hovered: control.hovered
            pressed: control.down
        }
    }
}
