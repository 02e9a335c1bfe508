pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// An 8-second clip, selected whole.
TrimmerSample {
    required property var fixture
}
