import QtQuick
import Tavlo
import TavloSamples

// The multi-panel layout: the home timeline with a user's album beside it.
// Not bound: the panels make the page component in the layout's context,
// which Qt 6.4 refuses for a component of a bound file.
PanelsLayout {
    id: layout

    required property var fixture

    accounts: fixture.sample_accounts
    count: 2

    // The panels make the page in the layout's context, where `layout` is
    // this same object and this file's other ids are unknown.
    readonly property SampleTimeline homeSample: SampleTimeline {
        fixture: "home_timeline_sample.json"
    }
    readonly property SampleGallery albumSample: SampleGallery {
        kind: "album"
    }

    // The linter cannot see the ids the panels' context offers.
    // qmllint disable unqualified
    page: Component {
        Item {
            id: panel

            readonly property int depth: PanelScope.depth

            Repeater {
                model: panel.depth === 0 ? 1 : 0
                delegate: TimelinePage {
                    width: panel.width
                    height: panel.height
                    router: null
                    pageKey: "/home"
                    timeline: layout.homeSample.timeline
                    titleId: "tab-home"
                    tabIndex: Branch.Home
                    pullToRefresh: true
                    filters: layout.homeSample.filters
                    favorites: null
                    activity: null
                    sounds: null
                }
            }
            Repeater {
                model: panel.depth === 1 ? 1 : 0
                delegate: AlbumPage {
                    width: panel.width
                    height: panel.height
                    router: null
                    pageKey: "/home/album"
                    photos: layout.albumSample.photos
                    controller: layout.albumSample.album
                }
            }
        }
    }
    // qmllint enable unqualified
}
