import QtQuick
import Tavlo
import TavloSamples

// The multi-panel layout with the home timeline as the first panel and the
// settings as the panel beside it. Not bound: the panels make the page
// component in the layout's context, which Qt 6.4 refuses for a component of
// a bound file.
PanelsLayout {
    id: layout

    required property var fixture

    accounts: fixture.sample_accounts
    count: 2

    // The panels make the page in the layout's context, where `layout` is
    // this same object and this file's other ids are unknown.
    readonly property SampleSettings settingsSample: SampleSettings {}
    readonly property SampleSettingsRows rowsSample: SampleSettingsRows {}
    readonly property SampleTimeline timelineSample: SampleTimeline {
        fixture: "home_timeline_sample.json"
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
                    timeline: layout.timelineSample.timeline
                    titleId: "tab-home"
                    tabIndex: Branch.Home
                    pullToRefresh: true
                    filters: layout.timelineSample.filters
                    favorites: null
                    activity: null
                    sounds: null
                }
            }
            Repeater {
                model: panel.depth === 1 ? 1 : 0
                delegate: SettingsPage {
                    width: panel.width
                    height: panel.height
                    router: null
                    controller: layout.settingsSample.controller
                    activity: null
                    lock: layout.rowsSample.fingerprint
                    storage: layout.rowsSample.storage
                }
            }
        }
    }
    // qmllint enable unqualified
}
