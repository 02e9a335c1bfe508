pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// "Sign in again" over a passcode sheet: the stored accounts, masked, to
// pick the one to sign in with, then its name and password.
Rectangle {
    id: root

    required property LockSignIn signIn

    signal closeRequested

    color: Theme.surface

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    ToolButton {
        id: backButton

        x: 8
        y: 8
        icon.source: "image://icon/" + (root.signIn.picked ? "back" : "close") + "?color="
                     + encodeURIComponent(Theme.onSurface.toString())
        Accessible.name: root.signIn.picked ? qsTrId("common-back") : qsTrId("common-close")
        ToolTip.visible: hovered
        ToolTip.text: Accessible.name
        enabled: !root.signIn.busy
        onClicked: root.signIn.picked ? root.signIn.unpick() : root.closeRequested()
    }

    ColumnLayout {
        anchors.top: backButton.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 8
        width: Math.min(parent.width - 48, 420)
        spacing: 12

        Text {
            Layout.fillWidth: true
            text: root.signIn.picked ? qsTrId("sign-in-title") : qsTrId("lock-pick-account")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: CommonTextStyle.title3.font.pixelSize
            font.weight: Font.Bold
            color: Theme.onSurface
        }

        Repeater {
            model: root.signIn.picked ? 0 : root.signIn.accountCount

            ItemDelegate {
                required property int index

                Layout.fillWidth: true
                text: "••••••••"
                icon.source: "image://icon/person?color=" + encodeURIComponent(Theme.onSurfaceVariant.toString())
                onClicked: root.signIn.pick(index)
            }
        }

        TextField {
            id: userName

            Layout.fillWidth: true
            visible: root.signIn.picked
            text: root.signIn.pickedUserId
            placeholderText: qsTrId("sign-in-username")
            enabled: !root.signIn.busy
            Accessible.name: qsTrId("sign-in-username")
            onAccepted: password.forceActiveFocus()
        }
        TextField {
            id: password

            Layout.fillWidth: true
            visible: root.signIn.picked
            echoMode: TextInput.Password
            passwordCharacter: "•"
            placeholderText: qsTrId("sign-in-password")
            enabled: !root.signIn.busy
            Accessible.name: qsTrId("sign-in-password")
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            onAccepted: submit.clicked()
        }
        Text {
            Layout.fillWidth: true
            visible: text.length > 0
            text: root.signIn.errorText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: CommonTextStyle.footnote.font
            color: Theme.error
        }
        Button {
            id: submit

            Layout.fillWidth: true
            Layout.preferredHeight: 48
            visible: root.signIn.picked
            highlighted: true
            text: qsTrId("sign-in-title")
            enabled: !root.signIn.busy && root.signIn.canSubmit(userName.text, password.text)
            onClicked: {
                root.signIn.signIn(userName.text, password.text);
                password.clear();
            }
        }
        GradientRingIndicator {
            Layout.alignment: Qt.AlignHCenter
            visible: root.signIn.busy
        }
    }
}
