pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// A settings row that acts when clicked: the title (in the tint colour when
// it reads as a button), an optional footnote under it. A row with a second
// action (holdActionText) runs it on a long press, and offers it in a
// context menu on a right click or the menu key.
AbstractButton {
    id: root

    property string footnote
    property bool textButton: false
    property string holdActionText

    signal held

    width: parent ? parent.width : 320
    implicitHeight: Math.max(48, labels.implicitHeight + 20)
    focusPolicy: Qt.StrongFocus
    Accessible.name: root.text
    Accessible.description: root.footnote
    onPressAndHold: if (root.holdActionText.length > 0) root.held()
    Keys.onMenuPressed: root.showMenu(root.width / 2, root.height / 2)

    function showMenu(x, y) {
        if (root.holdActionText.length > 0)
            menu.popup(root, x, y)
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: eventPoint => root.showMenu(eventPoint.position.x, eventPoint.position.y)
    }
    Menu {
        id: menu
        objectName: "settingsRowMenu"
        PopupMenuItem {
            text: root.holdActionText
            onTriggered: root.held()
        }
    }

    background: Rectangle {
        color: root.down ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.08)
                         : root.hovered ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.04)
                                        : "transparent"
        Rectangle {
            anchors.fill: parent
            visible: root.visualFocus
            color: "transparent"
            border.width: 2
            border.color: Theme.primary
        }
    }
    contentItem: Item {
        Column {
            id: labels
            x: 16
            width: parent.width - 32
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                width: parent.width
                text: root.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: root.textButton ? Text.AlignHCenter : Text.AlignLeft
                font: root.textButton ? CommonTextStyle.callout.font : CommonTextStyle.body.font
                color: root.textButton ? Theme.primary : Theme.onSurface
            }
            Text {
                width: parent.width
                visible: text.length > 0
                text: root.footnote
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: root.textButton ? Text.AlignHCenter : Text.AlignLeft
                font: CommonTextStyle.footnote.font
                color: Theme.onSurfaceVariant
            }
        }
    }
}
