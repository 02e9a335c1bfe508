pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The filter sheet over the multi-panel layout.
FiltersSample {
    id: root

    required property var fixture

    panels: true
    screen: "sheet"

    PanelsLayout {
        anchors.fill: parent
        accounts: root.fixture.sample_accounts
        count: 2
        topPanel: -1
        dragBy: 0
    }
}
