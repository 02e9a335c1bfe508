pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo
import TavloSamples

// The keypad fitted to three heights: 540 (full size), 405 and 270 pixels.
Item {
    id: page

    required property var fixture

    SampleLock {
        id: lock
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        Repeater {
            model: [540, 405, 270]

            PasscodeSheet {
                required property int modelData

                Layout.fillWidth: true
                Layout.preferredHeight: modelData
                Layout.alignment: Qt.AlignTop
                model: lock.create
            }
        }
    }
}
