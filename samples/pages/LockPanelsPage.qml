pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The lock's keypad over the multi-panel layout.
Item {
    id: root

    required property var fixture

    SampleLock {
        id: lock
    }

    PanelsLayout {
        id: panels
        anchors.fill: parent
        accounts: root.fixture.sample_accounts
        count: 2
        topPanel: -1
        dragBy: 0
    }

    PasscodeLockLayers {
        anchors.fill: parent
        backdrop: panels
        keypad: lock.wrongPasscode
    }
}
