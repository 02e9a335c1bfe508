pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The multi-panel layout: one's own profile with the follow requests
// opened beside it.
PanelsLayout {
    required property var fixture

    accounts: fixture.sample_accounts
    count: 2
    topPanel: -1
    dragBy: 0
    profileKind: "self"
    listKind: "requests"
}
