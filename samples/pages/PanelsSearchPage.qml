import QtQuick
import Tavlo
import TavloSamples

// The multi-panel layout with the search tab as the first panel and the
// results of a saved query beside it. Not bound: the panels make the page
// component in the layout's context, which Qt 6.4 refuses for a component of
// a bound file.
PanelsLayout {
    id: layout

    required property var fixture

    accounts: fixture.sample_accounts
    count: 2

    // The panels make the page in the layout's context, where `layout` is
    // this same object and this file's other ids are unknown.
    readonly property SampleSearch searchSample: SampleSearch {}

    // The linter cannot see the ids the panels' context offers.
    // qmllint disable unqualified
    page: Component {
        Item {
            id: panel

            readonly property int depth: PanelScope.depth

            Repeater {
                model: panel.depth === 0 ? 1 : 0
                delegate: SearchPage {
                    width: panel.width
                    height: panel.height
                    router: null
                    pageKey: "/search"
                    tabIndex: Branch.Search
                    timeline: layout.searchSample.publicTimeline
                    controller: layout.searchSample.searchController
                    filters: layout.searchSample.filters
                    favorites: null
                    activity: null
                    sounds: null
                }
            }
            Repeater {
                model: panel.depth === 1 ? 1 : 0
                delegate: SearchResultPage {
                    width: panel.width
                    height: panel.height
                    router: null
                    pageKey: "/search/search_result"
                    results: layout.searchSample.results
                    ownResults: layout.searchSample.ownResults
                    controller: layout.searchSample.resultsController
                    filters: layout.searchSample.filters
                    favorites: null
                    activity: null
                    sounds: null
                }
            }
        }
    }
    // qmllint enable unqualified
}
