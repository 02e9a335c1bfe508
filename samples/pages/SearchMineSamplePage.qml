pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The results of a saved query on the "My posts" tab.
Item {
    id: sample

    required property var fixture

    SampleSearch {
        id: search
    }

    SearchResultPage {
        anchors.fill: parent
        router: null
        pageKey: "/search/search_result"
        results: search.results
        ownResults: search.ownResults
        controller: search.resultsController
        filters: search.filters
        favorites: null
        activity: null
        sounds: null
        currentTab: 1
    }
}
