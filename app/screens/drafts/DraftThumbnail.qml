pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// A draft's photo: fitted into 100 by 100, no side under 48, in rounded
// corners; a 48 by 48 placeholder when the photo, or the draft itself,
// cannot be read.
Item {
    id: root

    // A file URL; empty when there is nothing readable to show.
    required property string url
    readonly property bool missing: url.length === 0 || picture.status === Image.Error
    readonly property real fit: picture.implicitWidth > 0 && picture.implicitHeight > 0
        ? Math.min(100 / picture.implicitWidth, 100 / picture.implicitHeight) : 1

    implicitWidth: missing ? 48 : Math.max(48, Math.round(picture.implicitWidth * fit))
    implicitHeight: missing ? 48 : Math.max(48, Math.round(picture.implicitHeight * fit))

    Image {
        id: picture
        visible: false
        source: root.url
        asynchronous: true
        smooth: false
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: 100 * Screen.devicePixelRatio
    }
    RoundedClip {
        anchors.fill: parent
        visible: !root.missing && picture.status === Image.Ready
        image: picture
        radius: 8
        fill: Theme.secondaryBackground
    }

    Rectangle {
        objectName: "photoMissing"
        anchors.fill: parent
        visible: root.missing
        radius: 8
        color: Theme.surfaceContainerHighest
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTrId("drafts-photo-missing")
        ToolTip.visible: missingHover.hovered
        ToolTip.text: qsTrId("drafts-photo-missing")

        AppIcon {
            anchors.centerIn: parent
            name: "photo"
            color: Theme.secondaryText
        }
        HoverHandler {
            id: missingHover
        }
    }
}
