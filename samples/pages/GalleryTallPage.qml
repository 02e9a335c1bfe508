pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// A photo 12,000 pixels tall, drawn in strips and fitted to the window.
GallerySample {
    required property var fixture

    kind: "tall"
}
