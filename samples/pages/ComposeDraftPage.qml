pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// A draft with its photo and location.
ComposeSample {
    required property var fixture

    kind: "draft"
}
