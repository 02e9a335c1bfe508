pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// The sign-in form in a sheet from the bottom of the window: user name and
// password, exchanged for a token by the account holder. The password
// field is emptied as soon as it was handed over or the sheet closes.
Popup {
    id: root

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    width: Math.min(parent.width, 560)
    height: Math.min(parent.height - 24, implicitHeight)
    x: Math.round((parent.width - width) / 2)
    // How far the sheet has risen, 0 to 1; its height may still change while
    // it rises, so the place follows it.
    property real rise: 1
    y: parent.height - height * rise

    enter: Transition {
        NumberAnimation {
            property: "rise"
            from: 0
            to: 1
            duration: 250
            easing.type: Easing.OutCubic
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "rise"
            to: 0
            duration: 200
            easing.type: Easing.InCubic
        }
    }
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.32)
    }
    background: Item {
        clip: true
        Rectangle {
            width: parent.width
            height: parent.height + radius
            radius: 24
            color: Theme.surfaceContainerLow
        }
    }

    AppLoginForm {
        id: form
        accounts: AccountCubit
    }

    contentItem: Flickable {
        implicitHeight: column.implicitHeight
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 12

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 56

                ToolButton {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 8
                    icon.source: "image://icon/close?color=" + encodeURIComponent(Theme.onSurface.toString())
                    Accessible.name: qsTrId("common-cancel")
                    onClicked: root.close()
                }
                Text {
                    anchors.centerIn: parent
                    text: qsTrId("sign-in-title")
                    textFormat: Text.PlainText
                    font: CommonTextStyle.headline.font
                    color: Theme.onSurface
                }
            }
            AppLogo {
                Layout.alignment: Qt.AlignHCenter
                size: 72
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.bottomMargin: 24
                spacing: 8

                Label {
                    text: qsTrId("sign-in-username")
                    font: CommonTextStyle.subheadline.font
                    color: Theme.secondaryText
                }
                TextField {
                    id: userName
                    Layout.fillWidth: true
                    placeholderText: qsTrId("sign-in-username-hint")
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    Accessible.name: qsTrId("sign-in-username")
                    focus: true
                    onAccepted: password.forceActiveFocus()
                }
                Label {
                    Layout.topMargin: 4
                    text: qsTrId("sign-in-password")
                    font: CommonTextStyle.subheadline.font
                    color: Theme.secondaryText
                }
                TextField {
                    id: password
                    Layout.fillWidth: true
                    echoMode: TextInput.Password
                    passwordCharacter: "•"
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhHiddenText | Qt.ImhNoPredictiveText
                                      | Qt.ImhNoAutoUppercase
                    Accessible.name: qsTrId("sign-in-password")
                    onAccepted: if (signIn.enabled) signIn.clicked()
                }
                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    text: qsTrId("sign-in-password-note")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: CommonTextStyle.footnote.font
                    color: Theme.secondaryText
                }
                Text {
                    Layout.fillWidth: true
                    visible: form.refusal !== ""
                    text: form.refusal
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: CommonTextStyle.footnote.font
                    color: Theme.error
                }
                Button {
                    id: signIn
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    Layout.preferredHeight: 48
                    highlighted: true
                    text: qsTrId("sign-in-title")
                    enabled: form.refusal === "" && form.canSubmit(userName.text, password.text)
                    onClicked: {
                        const handedOver = form.submit(userName.text, password.text)
                        password.clear()
                        if (handedOver)
                            root.close()
                    }
                }
            }
        }
    }

    Component.onCompleted: open()
    onClosed: {
        password.clear()
        destroy()
    }
}
