pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The multi-panel layout: the home timeline with a stranger's profile
// opened beside it.
PanelsLayout {
    required property var fixture

    accounts: fixture.sample_accounts
    count: 2
    topPanel: -1
    dragBy: 0
    profileKind: "stranger"
}
