pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The follow requests, each with its menu; a user without counts shows 0.
UserListSample {
    required property var fixture

    kind: "requests"
    titleId: "common-follow-requests"
}
