pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo

// One conversation of the messages tab: the other user's avatar (unless
// avatars are off), name, the time and text of the last message shown, and
// for a conversation with unread messages a pill behind it and a dot.
CommonListTile {
    id: row

    required property string key
    required property string name
    required property string avatar
    required property string time
    required property string text
    required property bool unread
    property bool showAvatar: true
    // Chosen with the keyboard.
    property bool selected: false

    signal avatarTapped

    implicitHeight: layout.implicitHeight + 24
    Accessible.role: Accessible.ListItem
    Accessible.name: row.name + ", " + row.text

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.topMargin: 3
        anchors.bottomMargin: 3
        visible: row.unread || row.selected || row.hovered
        radius: height / 2
        color: row.unread ? Qt.alpha(Theme.primaryContainer, 0.6) : Qt.alpha(Theme.onSurface, 0.05)
        border.width: row.selected ? 2 : 0
        border.color: Theme.primary
    }

    RowLayout {
        id: layout
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 12

        TimelineAvatar {
            visible: row.showAvatar
            Layout.alignment: Qt.AlignVCenter
            size: 44
            url: row.avatar
            onTapped: row.avatarTapped()
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Text {
                    Layout.fillWidth: true
                    text: row.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: CommonTextStyle.headline.font
                    color: Theme.text
                    opacity: 0.9
                }
                Text {
                    text: row.time
                    textFormat: Text.PlainText
                    font: CommonTextStyle.footnote.font
                    color: Theme.secondaryText
                }
            }
            Text {
                Layout.fillWidth: true
                text: row.text
                textFormat: Text.PlainText
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                font: CommonTextStyle.subheadline.font
                color: row.unread ? Theme.text : Theme.secondaryText
            }
        }
        Rectangle {
            visible: row.unread
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: 10
            implicitHeight: 10
            radius: 5
            color: Theme.primary
            Accessible.name: qsTrId("messages-unread")
        }
    }
}
