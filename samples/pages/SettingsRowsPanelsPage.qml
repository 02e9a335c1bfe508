import QtQuick
import Tavlo
import TavloSamples

// The multi-panel layout with the settings' rows as the first panel and the
// log console beside it. Not bound: the panels make the page component in
// the layout's context, which Qt 6.4 refuses for a component of a bound file.
PanelsLayout {
    id: layout

    required property var fixture

    accounts: fixture.sample_accounts
    count: 2

    // The linter cannot see the ids the panels' context offers.
    // qmllint disable unqualified
    page: Component {
        Item {
            id: panel

            readonly property int depth: PanelScope.depth

            Repeater {
                model: panel.depth === 0 ? 1 : 0
                delegate: SettingsRowsSample {
                    width: panel.width
                    height: panel.height
                }
            }
            Repeater {
                model: panel.depth === 1 ? 1 : 0
                delegate: LogConsoleSample {
                    width: panel.width
                    height: panel.height
                }
            }
        }
    }
    // qmllint enable unqualified
}
