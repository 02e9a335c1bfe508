pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// Where a message is written: a rounded field and the send button, which is
// dimmed while the text is only white space. Enter sends, Shift+Enter starts
// a new line. Frosted or liquid glass by the appearance settings.
Item {
    id: root

    required property string text
    required property bool canSend
    // What the glass refracts: the list under the bar.
    property Item backdrop: null

    signal edited(string text)
    signal sendRequested

    implicitHeight: row.implicitHeight + 24

    function focusField() {
        field.forceActiveFocus();
    }

    LiquidGlassLayer {
        anchors.fill: parent
        anchors.margins: 6
        radius: 34
        backdrop: root.backdrop
    }

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 8

        TextArea {
            id: field
            objectName: "messageField"
            Layout.fillWidth: true
            Layout.maximumHeight: 140
            text: root.text
            placeholderText: qsTrId("messages-input-hint")
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            Accessible.name: qsTrId("messages-input-hint")
            background: Rectangle {
                implicitHeight: 48
                radius: 28
                color: Qt.alpha(Theme.surfaceContainer, 0.6)
                border.width: field.activeFocus ? 2 : 1
                border.color: field.activeFocus ? Theme.primary : Theme.outline
            }
            onTextChanged: {
                if (text !== root.text)
                    root.edited(text);
            }
            Keys.onReturnPressed: event => {
                if (event.modifiers & Qt.ShiftModifier) {
                    event.accepted = false;
                    return;
                }
                root.sendRequested();
            }
            Keys.onEnterPressed: root.sendRequested()
        }
        RoundButton {
            id: send
            objectName: "sendButton"
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            opacity: root.canSend ? 1 : 0.6
            icon.source: "image://icon/send?color=" + encodeURIComponent(Theme.onPrimary.toString())
            Accessible.name: qsTrId("messages-send")
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("messages-send") + " (Enter)"
            background: Rectangle {
                radius: 24
                color: Theme.primary
            }
            onClicked: root.sendRequested()
        }
    }
}
