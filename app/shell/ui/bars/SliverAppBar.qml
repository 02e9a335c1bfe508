pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// An app bar that collapses with its page: from expandedHeight, showing the
// flexible space, down to collapsedHeight as the flickable scrolls.
CommonAppBar {
    id: root

    required property Flickable flickable
    property real expandedHeight: 160
    property real collapsedHeight: toolbarHeight
    // A list under the expanded bar starts its content below it with a top margin.
    readonly property real scrolled: flickable.contentY - flickable.originY + flickable.topMargin
    readonly property real collapse: expandedHeight > collapsedHeight
        ? Math.min(1, Math.max(0, scrolled / (expandedHeight - collapsedHeight))) : 1

    height: expandedHeight - (expandedHeight - collapsedHeight) * collapse
    flexibleSpaceOpacity: 1 - collapse
}
