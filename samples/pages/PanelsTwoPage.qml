pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The multi-panel layout: two panels.
PanelsLayout {
    required property var fixture

    accounts: fixture.sample_accounts
    count: 2
    topPanel: -1
    dragBy: 0
}
