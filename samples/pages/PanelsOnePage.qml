pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The multi-panel layout: sidebar and one panel.
PanelsLayout {
    required property var fixture

    accounts: fixture.sample_accounts
    count: 1
    topPanel: -1
    dragBy: 0
}
