pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The messages tab on fixture threads: two with unread messages marked.
Item {
    id: page

    required property var fixture

    SampleMessages {
        id: sample
    }

    // Made as the router makes it, without a router.
    PrivateMsgPage {
        anchors.fill: parent
        router: null
        pageKey: "/privatemsg"
        tabIndex: Branch.PrivateMessages
        messages: sample.messages
        controller: sample.threads
    }
}
