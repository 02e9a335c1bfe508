pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The passcode sheet the settings show (creating, changing or removing the
// passcode), rising from the bottom of the window. The lock closes it when
// the window is hidden.
Popup {
    id: root

    property PasscodeEntry entry: null

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: parent ? Math.min(parent.width, 560) : 0
    height: parent ? Math.min(parent.height - 24, 640) : 0
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? parent.height - height : 0
    // Escape and the close button go through the sheet, which asks the lock.
    visible: root.entry !== null && root.entry.settingSheet !== null
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.32)
    }
    background: Item {
        clip: true

        Rectangle {
            width: parent.width
            height: parent.height + radius
            radius: 24
            color: Theme.surface
        }
    }
    contentItem: Item {
        clip: true

        Repeater {
            model: root.entry !== null && root.entry.settingSheet !== null ? [root.entry.settingSheet] : []

            PasscodeSheet {
                required property PasscodeSheetModel modelData

                anchors.fill: parent
                model: modelData
                Component.onCompleted: forceActiveFocus()
            }
        }
    }
}
