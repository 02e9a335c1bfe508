pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// One photo of the gallery, fitted to the view and zoomable from 1 to
// maxScale: pinch, the wheel with Ctrl, a double click (in and back out) and
// the keys of the page; a zoomed photo is dragged around. The smaller photo
// shows under a progress ring until the full size is there, or under an
// error mark when it fails.
Item {
    id: root

    required property GalleryImage image
    required property real maxScale
    property real zoom: 1
    readonly property bool zoomed: zoom > 1.001

    signal tapped
    signal longPressed
    signal menuRequested(point position)

    // The photo's own size once known, else the smaller photo's shape.
    readonly property size photoSize: image && image.size.width > 0 ? image.size
        : preview.status === Image.Ready ? Qt.size(preview.implicitWidth, preview.implicitHeight)
        : Qt.size(width, height)
    readonly property real fitScale: photoSize.width > 0 && photoSize.height > 0
        ? Math.min(width / photoSize.width, height / photoSize.height) : 1
    readonly property real fittedWidth: photoSize.width * fitScale
    readonly property real fittedHeight: photoSize.height * fitScale

    // Zooms to next (kept within 1 and maxScale) keeping the photo's point
    // under (x, y) of the view where it is.
    function zoomAt(next, x, y) {
        const target = Math.max(1, Math.min(root.maxScale, next));
        const oldWidth = Math.max(view.width, root.fittedWidth * root.zoom);
        const oldHeight = Math.max(view.height, root.fittedHeight * root.zoom);
        const relX = (view.contentX + x - (oldWidth - root.fittedWidth * root.zoom) / 2) / (root.fittedWidth * root.zoom);
        const relY = (view.contentY + y - (oldHeight - root.fittedHeight * root.zoom) / 2) / (root.fittedHeight * root.zoom);
        root.zoom = target;
        const newWidth = Math.max(view.width, root.fittedWidth * target);
        const newHeight = Math.max(view.height, root.fittedHeight * target);
        const left = (newWidth - root.fittedWidth * target) / 2 + relX * root.fittedWidth * target - x;
        const top = (newHeight - root.fittedHeight * target) / 2 + relY * root.fittedHeight * target - y;
        view.contentX = Math.max(0, Math.min(newWidth - view.width, left));
        view.contentY = Math.max(0, Math.min(newHeight - view.height, top));
    }
    function zoomBy(factor) {
        zoomAt(root.zoom * factor, view.width / 2, view.height / 2);
    }
    function resetZoom() {
        zoomAt(1, view.width / 2, view.height / 2);
    }

    Flickable {
        id: view
        objectName: "galleryPhotoView"
        anchors.fill: parent
        contentWidth: Math.max(width, root.fittedWidth * root.zoom)
        contentHeight: Math.max(height, root.fittedHeight * root.zoom)
        interactive: root.zoomed
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            id: photo
            x: (view.contentWidth - width) / 2
            y: (view.contentHeight - height) / 2
            width: root.fittedWidth * root.zoom
            height: root.fittedHeight * root.zoom

            Image {
                id: preview
                anchors.fill: parent
                visible: !full.ready
                source: root.image && root.image.previewUrl
                    ? "image://cached/" + encodeURIComponent(root.image.previewUrl) : ""
                sourceSize.width: 1080
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }

            Loader {
                id: full
                readonly property bool ready: item !== null && (item as Item).visible
                anchors.fill: parent
                active: root.image !== null && root.image.status === GalleryImage.Ready
                sourceComponent: !root.image ? null : root.image.tiled ? tiled
                    : root.image.animated ? animated : whole
            }
        }
    }

    Component {
        id: whole
        Image {
            objectName: "galleryWholeImage"
            visible: status === Image.Ready
            source: root.image.source
            sourceSize: root.image.decodeSize
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: root.zoom < 1.5
            asynchronous: true
        }
    }
    Component {
        id: animated
        AnimatedImage {
            objectName: "galleryAnimatedImage"
            visible: status === AnimatedImage.Ready
            source: root.image.source
            fillMode: Image.PreserveAspectFit
            playing: visible && Window.active
        }
    }
    Component {
        id: tiled
        Item {
            objectName: "galleryTiledImage"
            visible: strips.status === TiledImage.Ready
            TiledPhoto {
                id: strips
                source: root.image.source
                // The strips are drawn at their own size and scaled to the view.
                transformOrigin: Item.TopLeft
                scale: implicitWidth > 0 ? parent.width / implicitWidth : 1
                width: implicitWidth
                height: implicitHeight
            }
        }
    }

    GradientRingIndicator {
        anchors.centerIn: parent
        size: 48
        visible: root.image !== null && root.image.status === GalleryImage.Loading
        progress: root.image && root.image.progress.downloading ? root.image.progress.fraction : -1
    }

    Image {
        anchors.centerIn: parent
        width: 48
        height: 48
        visible: root.image !== null && root.image.status === GalleryImage.Failed
        source: "image://icon/error?color=" + encodeURIComponent(Theme.forcedDark.onSurfaceVariant.toString())
        Accessible.name: qsTrId("gallery-photo-failed")
    }

    PinchArea {
        anchors.fill: parent
        property real startZoom: 1
        onPinchStarted: startZoom = root.zoom
        onPinchUpdated: pinch => root.zoomAt(startZoom * pinch.scale, pinch.center.x, pinch.center.y)
    }

    WheelHandler {
        acceptedModifiers: Qt.ControlModifier
        target: null
        onWheel: event => root.zoomAt(root.zoom * Math.pow(1.002, event.angleDelta.y), event.x, event.y)
    }

    // A tap is told once it is not the first of a double click.
    Timer {
        id: singleTap
        interval: Qt.styleHints.mouseDoubleClickInterval
        onTriggered: root.tapped()
    }

    TapHandler {
        gesturePolicy: TapHandler.DragThreshold
        onSingleTapped: singleTap.restart()
        onDoubleTapped: eventPoint => {
            singleTap.stop();
            if (root.zoomed)
                root.zoomAt(1, eventPoint.position.x, eventPoint.position.y);
            else
                root.zoomAt(Math.min(2.5, root.maxScale), eventPoint.position.x, eventPoint.position.y);
        }
        onLongPressed: root.longPressed()
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: eventPoint => root.menuRequested(eventPoint.position)
    }
}
