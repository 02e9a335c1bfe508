pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The compose card as the router shows it: over the home timeline behind the
// dimmed barrier, made with a sample draft instead of a router's.
Item {
    id: sample

    property string kind: "new"
    property bool fullRepostText: false
    // Typed into the editor once the card stands.
    property string typed: ""
    property bool photoMenu: false
    property bool photoPicker: false

    SampleTimeline {
        id: timeline
        fixture: "home_timeline_sample.json"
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

    ComposeCardSample {
        anchors.fill: parent
        kind: sample.kind
        fullRepostText: sample.fullRepostText
        typed: sample.typed
        photoMenu: sample.photoMenu
        photoPicker: sample.photoPicker
    }
}
