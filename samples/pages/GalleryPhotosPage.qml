pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The second of three photos, titled (2/3), with its status over it.
GallerySample {
    required property var fixture

    kind: "photos"
}
