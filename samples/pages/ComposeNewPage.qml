pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// A new post: the empty card with its placeholder and the stitching tip.
ComposeSample {
    required property var fixture

    kind: "new"
}
