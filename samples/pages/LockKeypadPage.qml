pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The lock's keypad over the blurred home timeline, after a wrong passcode, with the fingerprint key.
Item {
    id: page

    required property var fixture

    SampleTimeline {
        id: sample
        fixture: "home_timeline_sample.json"
    }
    SampleLock {
        id: lock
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
        keypad: lock.wrongPasscode
    }
}
