pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// A repost's detail page: the tabs "Post details" and "Original post", the
// first one shown unless showOriginal is set.
Item {
    id: page

    required property var fixture

    property bool showOriginal: false

    SampleTimeline {
        id: repost
        whole: true
        fixture: "status_repost_sample.json"
    }
    SampleTimeline {
        id: original
        whole: true
        fixture: "status_original_sample.json"
    }

    StatusDetailPage {
        anchors.fill: parent
        router: null
        pageKey: "/home/context"
        context: repost.timeline
        originalContext: original.timeline
        statusId: "s310"
        originalStatusId: "s120"
        showOriginal: page.showOriginal
        filters: repost.filters
        favorites: null
        activity: null
    }
}
