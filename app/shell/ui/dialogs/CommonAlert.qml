pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// A modal alert: the title, the message drawn as status text (its links
// close the alert and go to the router), and its buttons stacked. With no
// buttons and no barrier dismissal only code closes it.
Popup {
    id: root

    property string title
    property string message
    // AlertButtonItem objects.
    property var actions: []
    property bool barrierDismissible: false
    property bool scrollable: false
    property QtObject linkHandler: null
    // The window's overlay, which goes before the alert when the window closes.
    readonly property real areaWidth: root.parent ? root.parent.width : 0
    readonly property real areaHeight: root.parent ? root.parent.height : 0

    modal: true
    focus: true
    closePolicy: barrierDismissible ? Popup.CloseOnPressOutside | Popup.CloseOnEscape : Popup.NoAutoClose
    x: Math.round((root.areaWidth - width) / 2)
    y: Math.round((root.areaHeight - height) / 2)
    width: Math.min(root.areaWidth - 48, 320)
    padding: 20

    background: Rectangle {
        radius: 24
        color: Theme.surfaceContainerHigh
    }

    contentItem: ColumnLayout {
        spacing: 10

        Text {
            Layout.fillWidth: true
            visible: root.title.length > 0
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: CommonTextStyle.headline.font
            color: Theme.onSurface
        }
        Flickable {
            Layout.fillWidth: true
            Layout.preferredHeight: root.scrollable ? Math.min(contentHeight, root.areaHeight * 0.5)
                                                    : contentHeight
            visible: root.message.length > 0
            contentHeight: messageText.height
            interactive: root.scrollable && contentHeight > height
            clip: root.scrollable

            StatusText {
                id: messageText
                width: parent.width
                message: root.message
                // The handler's type has no QML name to declare linkHandler with.
                handler: root.linkHandler // qmllint disable type
                horizontalAlignment: Text.AlignHCenter
                font: CommonTextStyle.callout.font
                color: Theme.onSurface
                // A link that leads away may have taken the alert with it.
                onSpanActivated: if (root) root.close()
            }
        }
        Item {
            visible: root.actions.length > 0
            Layout.preferredHeight: 6
        }
        Repeater {
            model: root.actions
            delegate: AlertButton {
                required property AlertButtonItem modelData
                Layout.fillWidth: true
                text: modelData.title
                type: modelData.type
                onClicked: {
                    root.close()
                    modelData.trigger()
                }
            }
        }
    }

    Component.onCompleted: open()
    onClosed: destroy()
}
