pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// One of the profile's counters: the number over its name, opening its list.
AbstractButton {
    id: root

    required property double count
    required property string label

    implicitHeight: 52
    focusPolicy: Qt.StrongFocus
    Accessible.name: label

    background: Rectangle {
        radius: 12
        color: root.down || root.hovered ? Qt.alpha(Theme.onSurface, 0.06) : "transparent"
        border.width: root.visualFocus ? 2 : 0
        border.color: Theme.primary
    }
    contentItem: Column {
        spacing: 2
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.count
            textFormat: Text.PlainText
            font: CommonTextStyle.headline.font
            color: Theme.onSurface
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.label
            textFormat: Text.PlainText
            font: CommonTextStyle.footnote.font
            color: Theme.secondaryText
        }
    }
}
