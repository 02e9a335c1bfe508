pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// A mention being typed: the users seen on screen as chips.
ComposeSample {
    required property var fixture

    kind: "new"
    typed: "hi @al"
}
