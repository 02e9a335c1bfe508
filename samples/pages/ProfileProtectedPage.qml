pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The profile of a protected user without background, photos or bio.
ProfileSample {
    required property var fixture

    kind: "protected"
}
