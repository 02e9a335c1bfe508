pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// A repost: the quote as the placeholder, counted, and the status below.
ComposeSample {
    required property var fixture

    kind: "repost"
}
