pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo

// A fully rounded chip: an optional round avatar, the label, and a close
// icon that removes it.
Rectangle {
    id: root

    required property string label
    property url avatarUrl
    signal deleted
    signal clicked

    implicitHeight: 32
    implicitWidth: row.implicitWidth + 16
    radius: height / 2
    color: Theme.secondaryContainer

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: String(root.avatarUrl).length > 0 ? 4 : 12
        anchors.rightMargin: 6
        spacing: 6

        Item {
            visible: String(root.avatarUrl).length > 0
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24

            Image {
                id: avatar
                anchors.fill: parent
                // Square where the renderer runs no shaders, rounded by the clip elsewhere.
                visible: GraphicsInfo.api === GraphicsInfo.Software
                source: parent.visible ? "image://cached/" + encodeURIComponent(String(root.avatarUrl)) : ""
                sourceSize.width: 48
                sourceSize.height: 48
                fillMode: Image.PreserveAspectCrop
            }
            RoundedClip {
                anchors.fill: parent
                image: avatar
                radius: width / 2
            }
        }
        Text {
            text: root.label
            textFormat: Text.PlainText
            font.pixelSize: CommonTextStyle.footnote.font.pixelSize
            font.weight: Font.Bold
            color: Theme.onSecondaryContainer
        }
        AppIcon {
            name: "close"
            size: 16
            color: Theme.onSecondaryContainer
            TapHandler {
                onTapped: root.deleted()
            }
        }
    }
    TapHandler {
        onTapped: root.clicked()
    }
}
