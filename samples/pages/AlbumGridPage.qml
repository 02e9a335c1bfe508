pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// A user's album: the fixture's photos as a grid of square thumbnails.
Item {
    required property var fixture

    SampleGallery {
        id: photos
        kind: "album"
    }

    AlbumPage {
        anchors.fill: parent
        router: null
        pageKey: "/home/album"
        photos: photos.photos
        controller: photos.album
    }
}
