pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The gallery page as the router makes it, over SampleGallery's photos of
// `kind`, zoomed by `zoom` once its photo is there.
Item {
    id: sample

    required property string kind
    property real zoom: 1

    SampleGallery {
        id: photos
        kind: sample.kind
    }

    GalleryPage {
        id: page
        anchors.fill: parent
        router: null
        pageKey: "/home/gallery"
        gallery: photos.gallery
        controller: photos.controller
        filters: photos.filters
    }

    Timer {
        interval: 100
        repeat: true
        running: sample.zoom > 1
        onTriggered: {
            const view = page.currentView;
            if (!view || !view.image || view.image.status !== GalleryImage.Ready || view.fittedWidth <= 0)
                return;
            view.zoomAt(sample.zoom, view.width / 2, view.height / 3);
            stop();
        }
    }
}
