pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// What the application lock draws: the blur over the window, the keypad
// over the blur, or the keyring notice when the passcode cannot be read.
FocusScope {
    id: root

    // What the blur shows, blurred.
    property Item backdrop: null
    property real blurOpacity: 1
    // The keypad's arrival (0 to 1) and, while dismissing, its going.
    property real reveal: 1
    property real dismissal: 0
    property bool dismissing: false
    property PasscodeSheetModel keypad: null
    property string storeFailure: ""
    property bool keyringLocked: false

    signal unlockRequested
    signal retryRequested

    FrostedGlass {
        anchors.fill: parent
        opacity: root.blurOpacity
        radius: 0
        blurRadius: 40
        backdrop: root.backdrop
        tint: Qt.rgba(Theme.surfaceContainer.r, Theme.surfaceContainer.g, Theme.surfaceContainer.b, 0.5)
    }

    // The keypad fades in growing into place, and fades out growing on as
    // the lock goes.
    Item {
        anchors.fill: parent
        opacity: root.dismissing ? 1 - root.dismissal : 1

        Repeater {
            model: root.keypad !== null ? [root.keypad] : []

            PasscodeSheet {
                required property PasscodeSheetModel modelData

                anchors.fill: parent
                focus: true
                model: modelData
                opacity: root.reveal
                scale: root.dismissing ? 1 + 0.08 * root.dismissal : 0.92 + 0.08 * root.reveal
                Component.onCompleted: forceActiveFocus()
            }
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        visible: root.storeFailure.length > 0
        spacing: 12

        AppIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "warning"
            color: Theme.error
            size: 40
        }
        Text {
            Layout.fillWidth: true
            text: root.storeFailure
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: CommonTextStyle.headline.font
            color: Theme.onSurface
        }
        Text {
            Layout.fillWidth: true
            text: qsTrId("lock-keyring-notice")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: CommonTextStyle.footnote.font
            color: Theme.secondaryText
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 12

            Button {
                visible: root.keyringLocked
                highlighted: true
                text: qsTrId("accounts-keyring-unlock")
                onClicked: root.unlockRequested()
            }
            Button {
                text: qsTrId("common-retry")
                onClicked: root.retryRequested()
            }
        }
    }
}
