pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The user's photos: a header that opens the album, then a row of square
// thumbnails (three across the view between its margins), or the list
// footer while there are none yet.
Column {
    id: root

    required property ProfilePageController controller
    required property TimelineBuilder builder
    // The view's width and its safe insets, which give the thumbnails' size.
    required property real viewWidth
    property real leftInset: 0
    property real rightInset: 0

    readonly property real margin: 16
    readonly property real extent: controller.thumbnailExtent(viewWidth, leftInset, rightInset)
    readonly property bool hasPhotos: strip.count > 0

    spacing: 8

    AbstractButton {
        id: header
        x: Math.max(root.margin, root.leftInset)
        width: root.viewWidth - x - Math.max(root.margin, root.rightInset)
        implicitHeight: 32
        focusPolicy: Qt.StrongFocus
        Accessible.name: root.controller.photosTitle
        background: Rectangle {
            radius: 8
            color: header.hovered ? Qt.alpha(Theme.onSurface, 0.05) : "transparent"
            border.width: header.visualFocus ? 2 : 0
            border.color: Theme.primary
        }
        contentItem: Item {
            SectionHairlineRow {
                anchors.left: parent.left
                anchors.right: chevron.left
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                text: root.controller.photosTitle
            }
            AppIcon {
                id: chevron
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron-right"
                size: 18
                color: Theme.secondaryText
            }
        }
        onClicked: root.controller.open(ProfilePageController.Album)
    }

    ListView {
        id: strip
        objectName: "photoStrip"
        x: Math.max(root.margin, root.leftInset)
        width: root.viewWidth - x - Math.max(root.margin, root.rightInset)
        height: root.hasPhotos ? root.extent : 0
        visible: root.hasPhotos
        orientation: ListView.Horizontal
        spacing: 1
        clip: true
        model: root.controller.photoRows
        boundsBehavior: Flickable.StopAtBounds
        delegate: TimelineImage {
            id: thumb
            required property string key
            width: root.extent
            height: root.extent
            radius: 0
            builder: root.builder
            photoStyle: Preferences.timelinePhotoStyle === Preferences.SmallThumbnail
                ? Preferences.SmallThumbnail : Preferences.WideThumbnail
            url: root.controller.photoUrl(key)
            isLocalFile: root.controller.photoIsLocal(key)
            onTapped: root.builder.openPhoto(root.controller.photoItem(thumb.key), thumb)
        }
        onAtXEndChanged: if (atXEnd && count > 0) root.controller.loadMorePhotos()
    }

    CommonListFooter {
        x: Math.max(root.margin, root.leftInset)
        width: root.viewWidth - x - Math.max(root.margin, root.rightInset)
        visible: !root.hasPhotos
        listState: root.controller.photos ? root.controller.photos.state : null
        onTapped: root.controller.loadMorePhotos()
    }
}
