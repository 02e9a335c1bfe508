pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The attached photo's menu open.
ComposeSample {
    required property var fixture

    kind: "draft"
    photoMenu: true
}
