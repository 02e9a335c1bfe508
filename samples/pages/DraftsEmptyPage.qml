pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The drafts page of an account without drafts.
DraftsPage {
    empty: true
}
