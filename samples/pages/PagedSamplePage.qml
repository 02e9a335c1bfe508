pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// Page 3 of a user's 700 statuses, with the page scrubber shown.
Item {
    id: sample

    required property var fixture

    SampleSearch {
        id: search
    }

    PagedUserTimelinePage {
        anchors.fill: parent
        router: null
        pageKey: "/account/paged_user_timeline"
        timeline: search.pagedTimeline
        controller: search.pagedController
        filters: search.filters
        favorites: null
        activity: null
        sounds: null
        scrubberShown: true
    }
}
