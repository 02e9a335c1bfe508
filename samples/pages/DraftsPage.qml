pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The drafts page of an account: a new post with its photo, a reply whose
// posting failed, a repost being posted and a post whose photo is gone.
Item {
    id: root

    required property var fixture
    property bool empty: false

    SampleDrafts {
        id: sample
        empty: root.empty
    }

    DraftPage {
        anchors.fill: parent
        router: null
        drafts: sample.drafts
    }
}
