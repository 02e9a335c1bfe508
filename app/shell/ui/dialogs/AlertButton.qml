import QtQuick
import QtQuick.Controls
import Tavlo

// A filled alert button, coloured by its type.
AbstractButton {
    id: root

    property int type: AlertButtonType.Normal

    readonly property color fill: type === AlertButtonType.Primary ? Theme.primary
                                  : type === AlertButtonType.Destructive ? Theme.error
                                  : Theme.surfaceContainerHighest
    readonly property color ink: type === AlertButtonType.Primary ? Theme.onPrimary
                                 : type === AlertButtonType.Destructive ? Theme.onError
                                 : Theme.onSurface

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
