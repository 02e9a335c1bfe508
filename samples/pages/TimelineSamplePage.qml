pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The home timeline on fixture statuses: text with mentions, tags and
// links, wide, square and tall photos, reposts two levels deep, a gap row
// and a folded filtered row.
Item {
    id: page

    required property var fixture
    // The first fixture status shown, for the lower part of the fixture.
    property int firstItem: 0
    // The row the keyboard moves to, as j pressed that many times and once
    // more; -1 for none.
    property int focusedRow: -1

    SampleTimeline {
        id: sample
        firstItem: page.firstItem
        fixture: "home_timeline_sample.json"
    }

    // Made as the router makes it, without a router or account holders.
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

    // Once the window has sized the page, as a reader's keys would come.
    function pressKeys() {
        for (let row = 0; row <= page.focusedRow; ++row)
            timelinePage.act(TimelineKeys.Next);
    }
    // The linter of Qt 6.4 takes Qt.callLater for a property, not the method it is.
    Component.onCompleted: Qt.callLater(page.pressKeys) // qmllint disable type
}
