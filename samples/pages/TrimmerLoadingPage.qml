pragma ComponentBehavior: Bound
import QtQuick
import TavloSamples

// The loading overlay while the GIF is made.
TrimmerSample {
    loading: true
}
