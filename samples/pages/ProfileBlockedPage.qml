pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The profile of a blocked user over a dark background, whose link is not a web address.
ProfileSample {
    required property var fixture

    kind: "blocked"
}
