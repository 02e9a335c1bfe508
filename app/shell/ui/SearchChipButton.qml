pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo

// A fully rounded chip: an optional round avatar or icon, the label, and,
// when it can be deleted, a close icon that removes it.
Rectangle {
    id: root

    required property string label
    property url avatarUrl
    // An icon before the label, where there is no avatar.
    property string iconName
    property bool deletable: true
    signal deleted
    signal clicked
    signal longPressed

    readonly property bool hasAvatar: String(root.avatarUrl).length > 0

    implicitHeight: 32
    implicitWidth: row.implicitWidth + row.anchors.leftMargin + row.anchors.rightMargin
    radius: height / 2
    color: hover.hovered ? Qt.darker(Theme.secondaryContainer, 1.06) : Theme.secondaryContainer
    Accessible.role: Accessible.Button
    Accessible.name: root.label

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: root.hasAvatar ? 4 : root.iconName.length > 0 ? 8 : 12
        anchors.rightMargin: root.deletable ? 6 : 12
        spacing: 6

        Item {
            visible: root.hasAvatar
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
        AppIcon {
            visible: !root.hasAvatar && root.iconName.length > 0
            name: root.iconName.length > 0 ? root.iconName : "search"
            size: 16
            color: Theme.onSecondaryContainer
        }
        Text {
            text: root.label
            textFormat: Text.PlainText
            font.pixelSize: CommonTextStyle.footnote.font.pixelSize
            font.weight: Font.Bold
            color: Theme.onSecondaryContainer
            elide: Text.ElideRight
            Layout.maximumWidth: 240
        }
        AppIcon {
            visible: root.deletable
            name: "close"
            size: 16
            color: Theme.onSecondaryContainer
            // Takes the press, so the chip under it does not open as well.
            TapHandler {
                gesturePolicy: TapHandler.ReleaseWithinBounds
                onTapped: root.deleted()
            }
        }
    }
    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: root.clicked()
        onLongPressed: root.longPressed()
    }
}
