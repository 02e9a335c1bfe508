pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The loading overlay while the GIF is made.
TrimmerSample {
    required property var fixture

    loading: true
}
