pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The multi-panel layout: the home timeline with a user's album beside it.
PanelsLayout {
    id: layout

    required property var fixture

    accounts: fixture.sample_accounts
    count: 2
    page: Component {
        Item {
            SampleTimeline {
                id: home
                fixture: "home_timeline_sample.json"
            }
            SampleGallery {
                id: photos
                kind: "album"
            }
            TimelinePage {
                anchors.fill: parent
                visible: PanelScope.depth === 0
                router: null
                pageKey: "/home"
                timeline: home.timeline
                titleId: "tab-home"
                tabIndex: Branch.Home
                pullToRefresh: true
                filters: home.filters
                favorites: null
                activity: null
                sounds: null
            }
            AlbumPage {
                anchors.fill: parent
                visible: PanelScope.depth !== 0
                router: null
                pageKey: "/home/album"
                photos: photos.photos
                controller: photos.album
            }
        }
    }
}
