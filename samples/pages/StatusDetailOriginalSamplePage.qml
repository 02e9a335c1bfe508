pragma ComponentBehavior: Bound
import QtQuick

// A repost's detail page opened on its "Original post" tab, as a tap on the
// repost card opens it.
StatusDetailRepostSamplePage {
    showOriginal: true
}
