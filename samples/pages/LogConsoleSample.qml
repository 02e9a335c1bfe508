pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The log console with one event of each level.
LogConsolePage {
    router: null
    logConsole: settings.console

    readonly property SampleSettingsRows settings: SampleSettingsRows {}
}
