pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The home timeline while another program's window has the focus: the lock
// only blurs it.
Item {
    id: page

    required property var fixture

    SampleTimeline {
        id: sample
        fixture: "home_timeline_sample.json"
    }

    TimelinePage {
        id: timelinePage
        anchors.fill: parent
        router: null
        pageKey: "/home"
        timeline: sample.timeline
        titleId: "tab-home"
        tabIndex: Branch.Home
        pullToRefresh: true
        filters: sample.filters
        favorites: null
        activity: null
        sounds: null
    }

    PasscodeLockLayers {
        anchors.fill: parent
        backdrop: timelinePage
    }
}
