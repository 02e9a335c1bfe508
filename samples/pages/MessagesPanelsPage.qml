pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The multi-panel layout with the messages tab: the threads as the first
// panel and the conversation opened from them beside it.
PanelsLayout {
    id: layout

    required property var fixture

    accounts: fixture.sample_accounts
    count: 2

    SampleMessages {
        id: sample
    }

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
                    messages: sample.messages
                    controller: sample.threads
                }
            }
            Repeater {
                model: panel.depth === 1 ? 1 : 0
                delegate: ConversationPage {
                    width: panel.width
                    height: panel.height
                    router: null
                    pageKey: "/privatemsg/conversation"
                    profile: sample.profile
                    messages: sample.messages
                    controller: sample.conversation
                }
            }
        }
    }
}
