pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The filter page or the filter sheet as the sheet of the application shows
// them over the home timeline of the phone layout, or over what is put in
// it; made with sample rules instead of a router's.
Item {
    id: sample

    // "page" or "sheet".
    property string screen: "page"
    property int tab: 0
    property bool empty: false
    // Drawn instead of the home timeline.
    property bool panels: false

    SampleFilters {
        id: filters
        empty: sample.empty
    }
    SampleTimeline {
        id: timeline
        fixture: "home_timeline_sample.json"
    }

    TimelinePage {
        anchors.fill: parent
        visible: !sample.panels
        router: null
        pageKey: "/home"
        timeline: timeline.timeline
        titleId: "tab-home"
        tabIndex: Branch.Home
        pullToRefresh: true
        filters: timeline.filters
        favorites: null
        activity: null
        sounds: null
    }

    BottomSheet {
        fraction: 0.85
        page: (sample.screen === "sheet" ? sheetPage.createObject(sample) : filterPage.createObject(sample)) as Item
    }
    Component {
        id: filterPage
        FilterPage {
            router: null
            controller: filters.page
            tab: sample.tab
        }
    }
    Component {
        id: sheetPage
        FilterSheet {
            router: null
            controller: filters.sheet
        }
    }
}
