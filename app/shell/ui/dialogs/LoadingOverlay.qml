pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// The one loading overlay: a dimmed barrier and a card with the ring, a
// text and optional buttons. Its text and actions may change while shown.
Popup {
    id: root

    property string text
    // AlertButtonItem objects.
    property var actions: []
    // The window's overlay, which goes before this card when the window closes.
    readonly property real areaWidth: root.parent ? root.parent.width : 0
    readonly property real areaHeight: root.parent ? root.parent.height : 0

    function dismiss() {
        close()
    }

    modal: true
    closePolicy: Popup.NoAutoClose
    x: Math.round((root.areaWidth - width) / 2)
    y: Math.round((root.areaHeight - height) / 2)
    width: Math.min(implicitWidth, 640, root.areaWidth - 48)
    padding: 24

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: 200
        }
    }
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.32)
    }
    background: Rectangle {
        radius: 20
        color: Theme.surfaceContainerHigh
    }
    contentItem: ColumnLayout {
        spacing: 16

        GradientRingIndicator {
            Layout.alignment: Qt.AlignHCenter
            size: 36
        }
        Text {
            Layout.fillWidth: true
            text: root.text.length > 0 ? root.text : qsTrId("common-loading")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: CommonTextStyle.callout.font
            color: Theme.onSurface
        }
        Repeater {
            model: root.actions
            delegate: AlertButton {
                required property AlertButtonItem modelData
                Layout.fillWidth: true
                text: modelData.title
                type: modelData.type
                onClicked: {
                    root.dismiss()
                    modelData.trigger()
                }
            }
        }
    }

    Component.onCompleted: open()
    onClosed: destroy()
}
