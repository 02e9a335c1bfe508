pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The multi-panel layout: three panels, the lower ones piled (dimmed where covered).
PanelsLayout {
    required property var fixture

    accounts: fixture.sample_accounts
    count: 3
    topPanel: -1
    dragBy: 0
}
