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
    // What each panel shows, unless a sample hands its own page: a timeline
    // page, a profile of SampleProfile's kinds in the second panel, or with a
    // list of SampleUserList's kinds in the first one, the list beside it.
    property Component page: defaultPage
    property string profileKind
    property string listKind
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
    SampleProfile {
        id: profile
        kind: layout.profileKind.length > 0 ? layout.profileKind : "stranger"
    }
    SampleUserList {
        id: users
        kind: layout.listKind.length > 0 ? layout.listKind : "followers"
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
        id: defaultPage

        Item {
            id: panelPage
            readonly property string shows: {
                const first = PanelScope.depth === 0;
                if (layout.listKind.length > 0)
                    return first ? "profile" : "list";
                return !first && layout.profileKind.length > 0 ? "profile" : "timeline";
            }

            TimelinePage {
                id: timelinePanel
                anchors.fill: parent
                visible: panelPage.shows === "timeline"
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
                Component.onCompleted: if (layout.accountMenuOpen) Qt.callLater(menu.openOn, timelinePanel) // qmllint disable type
            }
            ProfilePage {
                anchors.fill: parent
                visible: panelPage.shows === "profile"
                router: null
                pageKey: "/home/userProfile"
                tabIndex: -1
                controller: profile.controller
                filters: profile.filters
                favorites: null
                activity: null
                sounds: null
            }
            UserListPage {
                anchors.fill: parent
                visible: panelPage.shows === "list"
                router: null
                pageKey: "/account/followRequest"
                titleId: "common-follow-requests"
                list: users.list
                controller: users.controller
            }
        }
    }
}
