pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The log console with one event of each level.
LogConsoleSample {
    required property var fixture
}
