pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The drafts in their sheet over the multi-panel layout, where the
// sidebar's compose button opens them.
Item {
    id: root

    required property var fixture

    SampleDrafts {
        id: sample
    }

    PanelsLayout {
        anchors.fill: parent
        accounts: root.fixture.sample_accounts
        count: 2
        topPanel: -1
        dragBy: 0
    }

    BottomSheet {
        fraction: 0.7
        page: DraftPage {
            router: null
            drafts: sample.drafts
        }
    }
}
