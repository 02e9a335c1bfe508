pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The home timeline with the account menu opened from its app bar's avatar:
// two accounts, the first selected, and the way to add or manage them.
Item {
    id: page

    required property var fixture

    SampleTimeline {
        id: sample
        fixture: "home_timeline_sample.json"
    }
    ListModel {
        id: rows
    }

    TimelinePage {
        id: timelinePage
        anchors.fill: parent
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
    }

    SampleAccountMenu {
        id: menu
        accounts: rows
    }
    Component.onCompleted: {
        page.fixture.sample_accounts.forEach(account => rows.append(account))
        // Once the bar has made its avatar. (The linter of Qt 6.4 takes
        // Qt.callLater for a property, not the method it is.)
        Qt.callLater(menu.openOn, timelinePage) // qmllint disable type
    }
}
