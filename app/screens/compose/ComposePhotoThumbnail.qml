pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The attached photo as a thumbnail; a click opens its menu: its size (and
// compressing further), saving a copy to Downloads, removing it.
Item {
    id: root

    required property ComposeAttachment attachment

    width: 80
    height: 80
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("compose-photo-options")

    Image {
        anchors.fill: parent
        source: root.attachment?.photoUrl ?? ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        sourceSize.width: 160
        sourceSize.height: 160
        clip: true
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        radius: 8
        border.width: 1
        border.color: Theme.outlineVariant
    }
    Rectangle {
        visible: root.attachment?.isGif ?? false
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 4
        width: gifLabel.implicitWidth + 8
        height: gifLabel.implicitHeight + 2
        radius: 4
        color: Qt.rgba(0, 0, 0, 0.6)
        Text {
            id: gifLabel
            anchors.centerIn: parent
            text: "GIF"
            color: "white"
            font: CommonTextStyle.caption2.font
        }
    }

    TapHandler {
        onTapped: menu.popup(root, 0, root.height)
    }
    HoverHandler {
        id: hover
    }
    ToolTip.visible: hover.hovered
    ToolTip.text: qsTrId("compose-photo-options")
    Keys.onReturnPressed: menu.popup(root, 0, root.height)
    Keys.onSpacePressed: menu.popup(root, 0, root.height)
    activeFocusOnTab: true

    Menu {
        id: menu
        objectName: "composePhotoMenu"

        PopupMenuItem {
            implicitWidth: 280
            text: root.attachment?.sizeText ?? ""
            onTriggered: root.attachment.showSizeInfo()
        }
        PopupMenuItem {
            text: qsTrId("compose-save-to-album")
            onTriggered: root.attachment.saveToDownloads()
        }
        PopupMenuItem {
            text: qsTrId("compose-delete-photo")
            onTriggered: root.attachment.remove()
        }
    }
}
