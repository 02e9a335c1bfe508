pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The filter page without rules, on the users tab.
FiltersSample {
    required property var fixture

    empty: true
    tab: 1
}
