pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The settings sheet after quick taps revealed the line height and the two
// hidden behaviour switches.
SettingsSample {
    required property var fixture

    revealed: true
}
