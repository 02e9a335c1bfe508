pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The end handle held and pulled in: the range label shows.
TrimmerSample {
    required property var fixture

    midDrag: true
}
