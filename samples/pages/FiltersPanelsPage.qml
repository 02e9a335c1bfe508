pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The filter page in its sheet over the multi-panel layout, on the users tab.
FiltersSample {
    id: root

    required property var fixture

    panels: true
    tab: 1

    PanelsLayout {
        anchors.fill: parent
        accounts: root.fixture.sample_accounts
        count: 2
        topPanel: -1
        dragBy: 0
    }
}
