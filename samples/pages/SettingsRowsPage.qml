pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The settings' passcode and storage rows.
SettingsRowsSample {
    required property var fixture
}
