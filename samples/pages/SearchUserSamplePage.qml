pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// A search within Ann's posts for "coffee".
Item {
    id: sample

    required property var fixture

    SampleSearch {
        id: search
    }

    SearchUserTimelinePage {
        anchors.fill: parent
        router: null
        pageKey: "/account/search_user_timeline"
        timeline: search.userTimeline
        controller: search.userController
        filters: search.filters
        favorites: null
        activity: null
        sounds: null
    }
}
