pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// A settings row with a switch: the title, an optional footnote under it.
// A click anywhere on the row flips it.
AbstractButton {
    id: root

    property string footnote
    property bool on: false

    signal switched(bool on)

    width: parent ? parent.width : 320
    implicitHeight: Math.max(52, labels.implicitHeight + 20)
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.CheckBox
    Accessible.checked: root.on
    Accessible.name: root.text
    onClicked: root.switched(!root.on)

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
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 32 - toggle.width - 12
            spacing: 2
            Text {
                width: parent.width
                text: root.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: CommonTextStyle.body.font
                color: Theme.onSurface
            }
            Text {
                width: parent.width
                visible: text.length > 0
                text: root.footnote
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: CommonTextStyle.footnote.font
                color: Theme.onSurfaceVariant
            }
        }
        Switch {
            id: toggle
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            focusPolicy: Qt.NoFocus
            checked: root.on
            // The row decides; the switch shows what is stored.
            onToggled: {
                checked = Qt.binding(() => root.on)
                root.switched(!root.on)
            }
        }
    }
}
