pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The filter sheet for a status that mentions two users: one known, one whose profile failed.
FiltersSample {
    required property var fixture

    screen: "sheet"
}
