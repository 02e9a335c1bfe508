import QtQuick
import Tavlo
import TavloSamples

// The multi-panel layout with a search in a user's posts as the first panel
// and the user's statuses page by page beside it, the scrubber shown. Not
// bound: the panels make the page component in the layout's context, which
// Qt 6.4 refuses for a component of a bound file.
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
                delegate: SearchUserTimelinePage {
                    width: panel.width
                    height: panel.height
                    router: null
                    pageKey: "/account/search_user_timeline"
                    timeline: layout.searchSample.userTimeline
                    controller: layout.searchSample.userController
                    filters: layout.searchSample.filters
                    favorites: null
                    activity: null
                    sounds: null
                }
            }
            Repeater {
                model: panel.depth === 1 ? 1 : 0
                delegate: PagedUserTimelinePage {
                    width: panel.width
                    height: panel.height
                    router: null
                    pageKey: "/account/paged_user_timeline"
                    timeline: layout.searchSample.pagedTimeline
                    controller: layout.searchSample.pagedController
                    filters: layout.searchSample.filters
                    favorites: null
                    activity: null
                    sounds: null
                    scrubberShown: true
                }
            }
        }
    }
    // qmllint enable unqualified
}
