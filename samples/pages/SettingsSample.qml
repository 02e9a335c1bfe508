pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The settings in the application's sheet over the home timeline of the
// phone layout (drawn in a tall window, the whole list shows), with the
// hidden rows revealed when asked; made with the sample program's own
// settings.
Item {
    id: sample

    property bool revealed: false

    SampleSettings {
        id: settings
        revealed: sample.revealed
    }
    SampleSettingsRows {
        id: rows
    }
    SampleTimeline {
        id: timeline
        fixture: "home_timeline_sample.json"
    }

    TimelinePage {
        anchors.fill: parent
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
        fraction: 1
        page: SettingsPage {
            router: null
            controller: settings.controller
            activity: null
            lock: rows.fingerprint
            storage: rows.storage
        }
    }
}
