pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// Where the accounts would be when the stored list cannot be read: why, and
// the ways on. A locked keyring offers Unlock (the desktop's own prompt)
// besides Retry.
ColumnLayout {
    id: root

    // The failure's own sentence.
    required property string text
    required property bool keyringLocked

    signal unlockRequested
    signal retryRequested

    spacing: 12

    AppIcon {
        Layout.alignment: Qt.AlignHCenter
        name: "warning"
        color: Theme.error
        size: 40
    }
    Text {
        Layout.fillWidth: true
        text: root.keyringLocked ? root.text : qsTrId("accounts-list-unreadable-title")
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font: CommonTextStyle.headline.font
        color: Theme.onSurface
    }
    Text {
        Layout.fillWidth: true
        text: root.keyringLocked ? qsTrId("accounts-keyring-locked-hint") : root.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font: CommonTextStyle.footnote.font
        color: Theme.secondaryText
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 4
        spacing: 12

        Button {
            visible: root.keyringLocked
            highlighted: true
            text: qsTrId("accounts-keyring-unlock")
            onClicked: root.unlockRequested()
        }
        Button {
            highlighted: !root.keyringLocked
            text: qsTrId("common-retry")
            onClicked: root.retryRequested()
        }
    }
}
