pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The GIF prompt: sharper or smoother.
TrimmerSample {
    required property var fixture

    prompt: true
}
