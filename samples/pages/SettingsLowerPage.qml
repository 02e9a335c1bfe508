pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The settings sheet scrolled to the behaviour switches, the content filter,
// feedback and about.
SettingsSample {
    required property var fixture

    scrolledTo: 700
}
