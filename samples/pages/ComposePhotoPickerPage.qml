pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The photo picker open over a new post.
ComposeSample {
    required property var fixture

    photoPicker: true
}
