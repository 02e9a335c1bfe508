pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// A filled alert button, coloured by its type.
AbstractButton {
    id: root

    property int type: AlertButtonType.Normal

    // The neutral fill is a tone of the text colour, so it shows on any card
    // or toast, light or dark, whose container colours lie close together.
    readonly property color fill: type === AlertButtonType.Primary ? Theme.primary
                                  : type === AlertButtonType.Destructive ? Theme.error
                                  : Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.1)
    readonly property color ink: type === AlertButtonType.Normal ? Theme.onSurface : readable.ink

    ReadableInk {
        id: readable
        fill: root.fill
        preferred: root.type === AlertButtonType.Primary ? Theme.onPrimary : Theme.onError
    }

    implicitHeight: 38
    implicitWidth: label.implicitWidth + 32
    Accessible.name: text

    background: Rectangle {
        radius: 12
        color: root.fill
        opacity: root.enabled ? (root.down ? 0.8 : 1) : 0.4
    }
    contentItem: Text {
        id: label
        text: root.text
        textFormat: Text.PlainText
        font: CommonTextStyle.headline.font
        color: root.ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
