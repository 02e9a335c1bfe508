pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The filter page in its sheet on the users tab: two users, one without a bio.
FiltersSample {
    required property var fixture

    tab: 1
}
