pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The end of a timeline: the shared list footer, which retries on a tap, and
// a request for older statuses once each time it comes into view after the
// reader scrolled the list.
CommonListFooter {
    id: root

    required property Flickable list
    required property var timelineState
    // The reader has scrolled the list.
    required property bool armed

    signal loadMore

    listState: timelineState
    onTapped: root.loadMore()

    FooterTrigger {
        armed: root.armed
        visibleFraction: {
            const top = root.y - root.list.contentY;
            const shown = Math.min(root.list.height, top + root.height) - Math.max(0, top);
            return root.list.count > 0 ? Math.max(0, Math.min(1, shown / root.height)) : 0;
        }
        onReached: root.loadMore()
    }
}
