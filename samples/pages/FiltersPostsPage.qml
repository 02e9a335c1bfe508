pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The filter page in its sheet on the posts tab: a post and a repost.
FiltersSample {
    required property var fixture

}
