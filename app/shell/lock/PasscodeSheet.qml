pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// The passcode keypad: a title, four dots for the digits entered, an error
// pill that shakes, and round glass keys. The keyboard's digits and
// Backspace work as the keys do. What the entry is for is the model's.
FocusScope {
    id: root

    required property PasscodeSheetModel model
    readonly property real layoutScale: model.layoutScale(body.height)
    readonly property real gap: 16 * layoutScale
    // The dots' sideways offset while they shake.
    property real shakeOffset: 0

    focus: true
    Keys.onPressed: event => {
        // Ctrl+2 and the like are others' keys.
        if (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
            return;
        if (event.key >= Qt.Key_0 && event.key <= Qt.Key_9) {
            root.model.pressDigit(event.key - Qt.Key_0);
            event.accepted = true;
        } else if (event.key === Qt.Key_Backspace) {
            root.model.pressBackspace();
            event.accepted = true;
        } else if (event.key === Qt.Key_Escape && root.model.canDismiss) {
            root.model.dismiss();
            event.accepted = true;
        }
    }

    Rectangle {
        anchors.fill: parent
        color: root.model.transparent ? Qt.rgba(Theme.surfaceContainerLowest.r, Theme.surfaceContainerLowest.g,
                                                Theme.surfaceContainerLowest.b, 0.5) : Theme.surface
    }

    ToolButton {
        id: closeButton

        x: 8
        y: 8
        visible: root.model.canDismiss
        icon.source: "image://icon/close?color=" + encodeURIComponent(Theme.onSurface.toString())
        Accessible.name: qsTrId("common-close")
        ToolTip.visible: hovered
        ToolTip.text: qsTrId("common-close")
        onClicked: root.model.dismiss()
    }

    SequentialAnimation {
        id: shake

        NumberAnimation { target: root; property: "shakeOffset"; from: 0; to: -16; duration: 50; easing.type: Easing.InQuad }
        NumberAnimation { target: root; property: "shakeOffset"; to: 16; duration: 100 }
        NumberAnimation { target: root; property: "shakeOffset"; to: -8; duration: 100 }
        NumberAnimation { target: root; property: "shakeOffset"; to: 8; duration: 100 }
        NumberAnimation { target: root; property: "shakeOffset"; to: 0; duration: 50; easing.type: Easing.OutQuad }
    }
    Connections {
        target: root.model

        function onShakeRequested() {
            shake.restart();
        }
    }

    Item {
        id: body

        anchors.fill: parent
        anchors.topMargin: root.model.canDismiss ? closeButton.y + closeButton.height : 0

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: root.gap

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: body.width - 32
                    text: root.model.title
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.pixelSize: CommonTextStyle.title3.font.pixelSize
                    font.weight: Font.Bold
                    color: Theme.onSurface
                }
                Row {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.leftMargin: Math.max(0, 2 * root.shakeOffset)
                    Layout.rightMargin: Math.max(0, -2 * root.shakeOffset)
                    spacing: 16

                    Repeater {
                        model: 4

                        Rectangle {
                            id: dot

                            required property int index
                            readonly property bool filled: index < root.model.digitCount

                            width: 16
                            height: 16
                            radius: 8
                            color: Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.3)

                            Rectangle {
                                anchors.fill: parent
                                radius: 8
                                color: Theme.onSurface
                                scale: dot.filled ? 1 : 0

                                Behavior on scale {
                                    NumberAnimation {
                                        duration: 180
                                        easing.type: Easing.InQuad
                                    }
                                }
                            }
                        }
                    }
                }
                PasscodeErrorPill {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: body.width - 32
                    model: root.model
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
            }
            PasscodeKeypad {
                Layout.alignment: Qt.AlignHCenter
                model: root.model
                layoutScale: root.layoutScale
            }
            Item {
                Layout.preferredHeight: root.gap
            }
        }
    }

    Repeater {
        model: root.model.signIn !== null ? [root.model.signIn] : []

        LockSignInPanel {
            required property LockSignIn modelData

            anchors.fill: parent
            signIn: modelData
            onCloseRequested: root.model.endSignIn()
        }
    }
}
