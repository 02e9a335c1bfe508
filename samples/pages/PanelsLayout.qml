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
    // The first panel's account menu is open.
    property bool accountMenuOpen: false

    color: Theme.surfaceContainerLow

    SampleAccountMenu {
        id: menu
        accounts: rows
    }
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
        page: Component {
            TimelinePage {
                id: panelPage
                router: null
                pageKey: "/home"
                timeline: sample.timeline
                titleId: "tab-home"
                tabIndex: Branch.Home
                pullToRefresh: true
                filters: sample.filters
                favorites: null
                activity: null
                sounds: null
                // The linter of Qt 6.4 takes Qt.callLater for a property, not the method it is.
                Component.onCompleted: if (layout.accountMenuOpen) Qt.callLater(menu.openOn, panelPage) // qmllint disable type
            }
        }
    }
}
