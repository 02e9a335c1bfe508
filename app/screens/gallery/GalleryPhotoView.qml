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
    // Whether the drag down so far closes the gallery once let go, from the page.
    property bool dragWouldClose: false
    property real zoom: 1
    // The desktop's, from the page.
    property int doubleClickInterval: 400
    // A photo flying in or out stands for this one, which waits hidden.
    property bool heroCovered: false
    // How far a fitted photo is dragged down to close the gallery; it stays
    // there once let go to close, so the photo flies back from where it is.
    property real dragDown: 0
    // The photo as drawn now: fitted, zoomed and dragged.
    readonly property Item photoItem: photo
    readonly property bool zoomed: zoom > 1.001
    // How the full-size photo is drawn, once it is there: 0 whole, 1 as an
    // animation, 2 in strips; -1 before.
    readonly property int mode: !image || image.status !== GalleryImage.Ready ? -1
        : image.animated ? 1 : image.tiled ? 2 : 0
    // The download, the header or the decode failed: the smaller photo
    // stays, under an error mark.
    readonly property bool failed: image !== null && image.status === GalleryImage.Failed
        || whole.status === Image.Error || animation.status === AnimatedImage.Error
        || strips.status === TiledImage.Undecodable || strips.status === TiledImage.TooLarge

    signal tapped
    signal longPressed
    signal menuRequested(point position)
    // Dragged down far enough to close the gallery.
    signal dragClosed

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

        // Taps on the whole canvas, inside the view, which takes the drags of
        // a zoomed photo and passes taps on.
        Item {
            id: canvas
            width: view.contentWidth
            height: view.contentHeight

            // Every second tap in a row is a double click: in and back out.
            TapHandler {
                gesturePolicy: TapHandler.DragThreshold
                onTapped: eventPoint => {
                    if (tapCount % 2 === 1) {
                        singleTap.restart();
                        return;
                    }
                    singleTap.stop();
                    root.zoomAt(root.zoomed ? 1 : Math.min(2.5, root.maxScale),
                        eventPoint.position.x - view.contentX, eventPoint.position.y - view.contentY);
                }
                onLongPressed: root.longPressed()
            }

            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: eventPoint => root.menuRequested(Qt.point(eventPoint.position.x - view.contentX,
                    eventPoint.position.y - view.contentY))
            }
        }

        Item {
            id: photo
            x: (view.contentWidth - width) / 2
            y: (view.contentHeight - height) / 2 + root.dragDown
            width: root.fittedWidth * root.zoom
            height: root.fittedHeight * root.zoom
            opacity: root.heroCovered ? 0 : 1

            Image {
                id: preview
                anchors.fill: parent
                visible: !whole.visible && !animation.visible && !strips.visible
                source: root.image && root.image.previewUrl
                    ? "image://cached/" + encodeURIComponent(root.image.previewUrl) : ""
                sourceSize.width: 1080
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }

            // One of the three draws the photo, by how it is drawn; the
            // others have no source and cost nothing.
            Image {
                id: whole
                objectName: "galleryWholeImage"
                anchors.fill: parent
                visible: status === Image.Ready
                source: root.mode === 0 ? root.image.source : ""
                sourceSize: root.image ? root.image.decodeSize : Qt.size(0, 0)
                fillMode: Image.PreserveAspectFit
                smooth: true
                asynchronous: true
            }
            AnimatedImage {
                id: animation
                objectName: "galleryAnimatedImage"
                anchors.fill: parent
                visible: status === AnimatedImage.Ready
                source: root.mode === 1 ? root.image.source : ""
                fillMode: Image.PreserveAspectFit
                playing: visible && Window.active
            }
            TiledPhoto {
                id: strips
                objectName: "galleryTiledImage"
                visible: status === TiledImage.Ready
                source: root.mode === 2 ? root.image.source : ""
                // The strips are drawn at their own size and scaled to the view.
                transformOrigin: Item.TopLeft
                scale: implicitWidth > 0 ? parent.width / implicitWidth : 1
                width: implicitWidth
                height: implicitHeight
                placeholder: null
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
        visible: root.failed
        source: "image://icon/error?color=" + encodeURIComponent(Theme.forcedDark.onSurfaceVariant.toString())
        Accessible.name: qsTrId("gallery-photo-failed")
    }

    // A fitted photo dragged down closes the gallery; zoomed, the drag pans.
    DragHandler {
        id: closingDrag
        target: null
        xAxis.enabled: false
        enabled: !root.zoomed
        onTranslationChanged: if (active) root.dragDown = Math.max(0, translation.y)
        onActiveChanged: {
            if (active)
                return;
            if (root.dragWouldClose)
                root.dragClosed();
            else
                root.dragDown = 0;
        }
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
        interval: root.doubleClickInterval
        onTriggered: root.tapped()
    }
}
