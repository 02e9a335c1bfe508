pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo
import TavloSamples

// The settings' passcode rows (none, fingerprint on, no reader) and the
// storage row, as the settings page lists them; with menuOpen the passcode
// row's menu is open.
Page {
    id: sample

    property bool menuOpen: false

    background: Rectangle {
        color: Theme.background
    }
    header: CommonAppBar {
        title: qsTrId("common-settings")
        automaticallyImplyLeading: false
    }

    SampleSettingsRows {
        id: settings
    }

    Column {
        width: parent.width

        SettingsPasscodeRow {
            controller: settings.noPasscode
        }
        SettingsPasscodeRow {
            id: withFingerprint
            controller: settings.fingerprint
        }
        SettingsPasscodeRow {
            controller: settings.noReader
        }
        SettingsStorageRow {
            controller: settings.storage
        }
    }

    Timer {
        running: sample.menuOpen
        interval: 300
        onTriggered: withFingerprint.openMenu()
    }
}
