pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The multi-panel layout with a gallery opened over its panels, which it
// covers whole, as it does the sidebar.
Item {
    id: root

    required property var fixture

    PanelsLayout {
        anchors.fill: parent
        accounts: root.fixture.sample_accounts
        count: 2
    }

    GallerySample {
        anchors.fill: parent
        kind: "photos"
    }
}
