import QtQuick
import Tavlo
import TavloSamples

// The multi-panel layout with the messages tab: the threads as the first
// panel and the conversation opened from them beside it. Not bound: the
// panels make the page component in the layout's context, which Qt 6.4
// refuses for a component of a bound file.
PanelsLayout {
    id: layout

    required property var fixture

    accounts: fixture.sample_accounts
    count: 2

    // The panels make the page in the layout's context, where `layout` is
    // this same object and this file's other ids are unknown.
    readonly property SampleMessages messagesSample: SampleMessages {}

    // The linter cannot see the ids the panels' context offers.
    // qmllint disable unqualified
    page: Component {
        Item {
            id: panel

            readonly property int depth: PanelScope.depth

            Repeater {
                model: panel.depth === 0 ? 1 : 0
                delegate: PrivateMsgPage {
                    width: panel.width
                    height: panel.height
                    router: null
                    pageKey: "/privatemsg"
                    tabIndex: Branch.PrivateMessages
                    messages: layout.messagesSample.messages
                    controller: layout.messagesSample.threads
                }
            }
            Repeater {
                model: panel.depth === 1 ? 1 : 0
                delegate: ConversationPage {
                    width: panel.width
                    height: panel.height
                    router: null
                    pageKey: "/privatemsg/conversation"
                    profile: layout.messagesSample.profile
                    messages: layout.messagesSample.messages
                    controller: layout.messagesSample.conversation
                }
            }
        }
    }
    // qmllint enable unqualified
}
