pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The multi-panel layout: the home timeline beside a status's detail page
// opened from it.
Rectangle {
    id: layout

    required property var fixture

    color: Theme.surfaceContainerLow

    SampleTimeline {
        id: home
        fixture: "home_timeline_sample.json"
    }
    SampleTimeline {
        id: conversation
        whole: true
        fixture: "status_context_sample.json"
    }

    TavloSidebar {
        width: 220
        height: parent.height
        router: null
        accountModel: ListModel {}
    }

    SamplePanels {
        anchors.fill: parent
        count: 2
        panelDelegate: Component {
            SlidingPanel {}
        }
        page: Component {
            TimelinePage {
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
        }
        lastPage: Component {
            StatusDetailPage {
                router: null
                pageKey: "/home/context"
                context: conversation.timeline
                originalContext: null
                statusId: "s203"
                originalStatusId: ""
                showOriginal: false
                filters: conversation.filters
                favorites: null
                activity: null
            }
        }
    }
}
