pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// A photo zoomed in three times, the status hidden by nothing.
GallerySample {
    required property var fixture

    kind: "photos"
    zoom: 3
}
