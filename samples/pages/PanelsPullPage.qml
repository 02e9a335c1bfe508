pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The multi-panel layout: a peeking panel pulled far to the left over the
// top one, which dims and shows its grip.
PanelsLayout {
    required property var fixture

    accounts: fixture.sample_accounts
    count: 3
    topPanel: 1
    dragPanel: 2
    dragBy: -1500
}
