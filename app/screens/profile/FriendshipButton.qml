pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The relationship pill: what the signed-in user's relationship with the
// user is, and a tap that changes it (or reads it again after a failure),
// glowing softly in the accent colour.
Item {
    id: root

    required property ProfilePageController controller
    required property color accent

    implicitWidth: pill.implicitWidth
    implicitHeight: 40
    Accessible.role: Accessible.Button
    Accessible.name: root.controller.friendshipLabel

    // The glow breathes over three seconds while animations run (the window
    // shown and focused).
    property real glow
    SequentialAnimation on glow {
        loops: Animation.Infinite
        running: root.visible && WindowActivity.animationsRunning
        NumberAnimation {
            from: 0.3
            to: 0.6
            duration: 1500
            easing.type: Easing.InOutSine
        }
        NumberAnimation {
            to: 0.3
            duration: 1500
            easing.type: Easing.InOutSine
        }
    }

    RoundedGlow {
        anchors.fill: pill
        glowRadius: 4
        cornerRadius: height / 2 + 4
        color: Qt.alpha(root.accent, root.glow)
    }

    Rectangle {
        id: pill
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: label.implicitWidth + 40
        width: implicitWidth
        height: 36
        radius: 999
        color: root.controller.friendshipEnabled ? root.accent : Qt.alpha(root.accent, 0.5)
        border.width: 1
        border.color: Qt.alpha(Theme.onSurface, 0.12)

        Row {
            anchors.centerIn: parent
            spacing: 6
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "person"
                size: 16
                color: label.color
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: root.controller.friendshipLabel
                textFormat: Text.PlainText
                font.family: CommonTextStyle.callout.font.family
                font.pixelSize: CommonTextStyle.callout.font.pixelSize
                font.bold: true
                color: Qt.colorEqual(root.accent, Theme.primary) ? Theme.onPrimary
                     : (root.accent.hslLightness > 0.6 ? "#222222" : "#ffffff")
            }
        }
        HoverHandler {
            cursorShape: root.controller.friendshipEnabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
        TapHandler {
            enabled: root.controller.friendshipEnabled
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: root.controller.tapFriendshipButton()
        }
    }
    objectName: "friendshipButton"
    Keys.onReturnPressed: root.controller.tapFriendshipButton()
    activeFocusOnTab: true
}
