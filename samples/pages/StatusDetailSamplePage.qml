pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// A status with two replies above it and two statuses of its thread below,
// a photo and a location, opened on the status with the replies' seam
// peeking in at the top.
Item {
    id: page

    required property var fixture

    SampleTimeline {
        id: conversation
        whole: true
        fixture: "status_context_sample.json"
    }

    // Made as the router makes it, without a router or account holders.
    StatusDetailPage {
        anchors.fill: parent
        router: null
        pageKey: "/home/context"
        context: conversation.timeline
        originalContext: null
        statusId: "s203"
        originalStatusId: ""
        showOriginal: false
        filters: conversation.filters
        favorites: null
        activity: null
    }
}
