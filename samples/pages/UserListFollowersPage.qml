pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// A user's followers: a long bio cut at two lines, a user without one.
UserListSample {
    required property var fixture

    kind: "followers"
    titleId: "common-followers"
}
