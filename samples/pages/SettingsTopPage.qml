pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The settings sheet at its top: appearance, the seed colour or the palettes
// of the theme drawn, and the palette strip.
SettingsSample {
    required property var fixture
}
