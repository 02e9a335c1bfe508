pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The filter page in its sheet on the keywords tab: the entry and two keywords.
FiltersSample {
    required property var fixture

    tab: 2
}
