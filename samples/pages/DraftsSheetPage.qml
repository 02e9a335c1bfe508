pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The drafts in the sheet a long press on compose opens, over the home
// timeline of the phone layout.
Item {
    id: root

    required property var fixture

    SampleTimeline {
        id: timeline
        fixture: "home_timeline_sample.json"
    }
    SampleDrafts {
        id: sample
    }

    TimelinePage {
        anchors.fill: parent
        router: null
        pageKey: "/home"
        timeline: timeline.timeline
        titleId: "tab-home"
        tabIndex: Branch.Home
        pullToRefresh: true
        filters: timeline.filters
        favorites: null
        activity: null
        sounds: null
    }

    BottomSheet {
        fraction: 0.7
        page: DraftPage {
            router: null
            drafts: sample.drafts
        }
    }
}
