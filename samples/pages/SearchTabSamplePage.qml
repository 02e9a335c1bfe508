pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The search tab: saved searches, trends, the history newest first and two
// starred users as chips, and the public timeline under "Browse around".
Item {
    id: sample

    required property var fixture

    SampleSearch {
        id: search
    }

    SearchPage {
        anchors.fill: parent
        router: null
        pageKey: "/search"
        tabIndex: Branch.Search
        timeline: search.publicTimeline
        controller: search.searchController
        filters: search.filters
        favorites: null
        activity: null
        sounds: null
    }
}
