pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// A reply: the author's mention, the other mentions selected, the status below.
ComposeSample {
    required property var fixture

    kind: "reply"
}
