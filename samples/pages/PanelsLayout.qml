pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The multi-panel layout as the application draws it: the sidebar with two
// accounts, the first open, and timeline pages as sliding panels beside it.
Rectangle {
    id: layout

    property var accounts: []
    property int count: 1
    property int topPanel: -1
    property real dragBy: 0
    property int dragPanel: -1
    // What each panel shows: a timeline page unless a sample says otherwise.
    property Component page: timelinePage

    color: Theme.surfaceContainerLow

    SampleTimeline {
        id: sample
        fixture: "home_timeline_sample.json"
    }

    TavloSidebar {
        id: sidebar
        width: 220
        height: parent.height
        router: null
        accountModel: ListModel {
            id: rows
        }
        Component.onCompleted: {
            layout.accounts.forEach(account => rows.append(account))
            if (layout.accounts.length > 0)
                sidebar.sidebarState.selectAccount(layout.accounts[0].uniqueId)
        }
    }

    SamplePanels {
        anchors.fill: parent
        count: layout.count
        topPanel: layout.topPanel
        dragBy: layout.dragBy
        dragPanel: layout.dragPanel
        panelDelegate: Component {
            SlidingPanel {}
        }
        page: layout.page
    }

    Component {
        id: timelinePage
        TimelinePage {
            router: null
            pageKey: "/home"
            timeline: sample.timeline
            titleId: "tab-home"
            tabIndex: Branch.Home
            pullToRefresh: true
            filters: sample.filters
            favorites: null
            activity: null
        }
    }
}
