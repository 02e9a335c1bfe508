pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo
import TavloSamples

// The passcode sheets of the settings side by side: a new passcode with two
// digits entered, and the check of the passcode with its close button.
Item {
    id: page

    required property var fixture

    SampleLock {
        id: lock
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        PasscodeSheet {
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: lock.create
        }
        Rectangle {
            Layout.fillHeight: true
            implicitWidth: 1
            color: Theme.outlineVariant
        }
        PasscodeSheet {
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: lock.verify
        }
    }
}
