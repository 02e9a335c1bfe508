pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// A minute-long clip: its strip scrolls under the ten-second selection.
TrimmerSample {
    required property var fixture

    longClip: true
}
