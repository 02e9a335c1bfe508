pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The compose card of a reply over the multi-panel layout with two panels.
Item {
    id: page

    required property var fixture

    PanelsLayout {
        anchors.fill: parent
        accounts: page.fixture.sample_accounts
        count: 2
    }
    ComposeCardSample {
        anchors.fill: parent
        kind: "reply"
    }
}
