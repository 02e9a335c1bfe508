pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The passcode row's menu: change, clear and the fingerprint switch.
SettingsRowsSample {
    required property var fixture

    menuOpen: true
}
