pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The profile of another user who follows the account, over a bright background (dark icons).
ProfileSample {
    required property var fixture

    kind: "stranger"
}
