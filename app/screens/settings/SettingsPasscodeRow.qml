pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The passcode row: "Passcode lock" and what is set. Without a passcode a
// click creates one; with one it opens the row's menu (change, clear, and
// the fingerprint switch), as the menu key and a right click do.
AbstractButton {
    id: root

    required property SettingsLockController controller

    function openMenu() {
        if (root.controller.hasPasscode)
            menu.popup(root, 16, root.height);
    }

    width: parent ? parent.width : 320
    implicitHeight: Math.max(52, labels.implicitHeight + 20)
    focusPolicy: Qt.StrongFocus
    text: qsTrId("passcode-lock-title")
    Accessible.name: root.text
    Accessible.description: root.controller.subtitle
    onClicked: root.controller.hasPasscode ? root.openMenu() : root.controller.createPasscode()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Menu) {
            root.openMenu();
            event.accepted = true;
        }
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: root.openMenu()
    }
    Connections {
        target: root.controller

        function onSnackBarShown(title, contentType) {
            CommonUI.showSnackBar(root, title, {
                "contentType": contentType
            });
        }
    }

    background: SettingsRowBackground {
        control: root
    }
    contentItem: Item {
        Column {
            id: labels
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 32 - lockIcon.width - 12
            spacing: 2
            Text {
                width: parent.width
                text: root.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: CommonTextStyle.body.font
                color: Theme.onSurface
            }
            Text {
                objectName: "passcodeSubtitle"
                width: parent.width
                text: root.controller.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: CommonTextStyle.footnote.font
                color: Theme.onSurfaceVariant
            }
        }
        AppIcon {
            id: lockIcon
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            name: root.controller.hasPasscode ? "lock" : "lock-open"
            color: Theme.onSurfaceVariant
            size: 20
        }
    }

    Menu {
        id: menu

        // Wide enough for its longest entry: a menu is 200 wide by default.
        width: Math.max(200, changeItem.implicitWidth, clearItem.implicitWidth, biometricItem.implicitWidth)
               + leftPadding + rightPadding

        PopupMenuItem {
            id: changeItem
            objectName: "changePasscodeItem"
            text: qsTrId("passcode-lock-change")
            onTriggered: root.controller.changePasscode()
        }
        PopupMenuItem {
            id: clearItem
            objectName: "clearPasscodeItem"
            text: qsTrId("passcode-lock-clear")
            onTriggered: root.controller.clearPasscode()
        }
        PopupMenuSwitchItem {
            id: biometricItem
            objectName: "biometricSwitchItem"
            text: root.controller.biometricSwitchText
            checked: root.controller.biometricEnabled
            enabled: root.controller.biometricAvailable
            onToggled: root.controller.setBiometricEnabled(biometricItem.checked)
            contentItem: Row {
                spacing: 8
                // The switch sits at the right, beside the text, never over it.
                rightPadding: biometricItem.indicator ? biometricItem.indicator.width + biometricItem.spacing : 0
                BiometricIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    kind: root.controller.biometricKind
                    size: 20
                    color: biometricItem.enabled ? Theme.onSurface : Theme.onSurfaceVariant
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: biometricItem.text
                    textFormat: Text.PlainText
                    font: biometricItem.font
                    color: biometricItem.enabled ? Theme.onSurface : Theme.onSurfaceVariant
                }
            }
        }
    }
}
