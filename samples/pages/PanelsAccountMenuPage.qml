pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The multi-panel layout with the account menu open from the panel's avatar.
PanelsLayout {
    required property var fixture

    accounts: fixture.sample_accounts
    count: 1
    topPanel: -1
    dragBy: 0
    accountMenuOpen: true
}
