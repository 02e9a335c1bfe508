pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// A conversation on fixture messages: the other user's and the signed-in
// user's bubbles, grouped times, a message sent, one being sent and one
// whose send failed, and a draft in the input bar.
Item {
    id: page

    required property var fixture

    SampleMessages {
        id: sample
    }

    // Made as the router makes it, without a router.
    ConversationPage {
        anchors.fill: parent
        router: null
        pageKey: "/privatemsg/conversation"
        profile: sample.profile
        messages: sample.messages
        controller: sample.conversation
        Component.onCompleted: sample.conversation.text = "晚点见"
    }
}
