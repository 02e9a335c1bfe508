pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The profile of the account's own profile over a dark background, its accent colour not a colour.
ProfileSample {
    required property var fixture

    kind: "self"
}
