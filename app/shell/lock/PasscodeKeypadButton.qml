pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// One round key of the passcode keypad: a digit or an icon on glass, a
// little larger while pressed.
AbstractButton {
    id: root

    property real size: 80
    property string iconName: ""
    property int biometricKind: -1
    property real iconSize: 28
    property color iconColor: Theme.onSurface
    property color tint: Qt.rgba(Theme.surfaceContainer.r, Theme.surfaceContainer.g, Theme.surfaceContainer.b, 0.3)

    implicitWidth: size
    implicitHeight: size
    focusPolicy: Qt.NoFocus
    scale: pressed ? 1.05 : 1
    Accessible.name: text
    ToolTip.visible: hovered && iconName.length > 0 && text.length > 0
    ToolTip.text: text

    Behavior on scale {
        NumberAnimation {
            duration: 120
            easing.type: Easing.OutCubic
        }
    }

    background: AppleLiquidGlassEdge {
        radius: root.size / 2

        Rectangle {
            anchors.fill: parent
            radius: root.size / 2
            color: root.tint
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 61 / 255)
        }
    }
    contentItem: Item {
        Text {
            anchors.centerIn: parent
            visible: root.iconName.length === 0 && root.biometricKind < 0
            text: root.text
            textFormat: Text.PlainText
            font.pixelSize: CommonTextStyle.title1.font.pixelSize
            font.weight: Font.Bold
            color: Theme.onSurface
        }
        AppIcon {
            anchors.centerIn: parent
            visible: root.iconName.length > 0
            name: root.iconName
            size: root.iconSize
            color: root.iconColor
        }
        BiometricIcon {
            anchors.centerIn: parent
            visible: root.biometricKind >= 0
            kind: Math.max(root.biometricKind, 0)
            size: root.iconSize
            color: root.iconColor
        }
    }
}
