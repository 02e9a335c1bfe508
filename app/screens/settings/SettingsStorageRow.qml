pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The storage row: how much the caches hold, and "Clear now". A long press
// on "Clear now", its right-click menu or the menu key open the log console.
Column {
    id: root

    required property SettingsStorageController controller

    function openMenu() {
        menu.popup(clearButton, 0, clearButton.height);
    }

    width: parent ? parent.width : 320
    topPadding: 12
    bottomPadding: 12
    spacing: 4

    Text {
        objectName: "storageSizes"
        x: 16
        width: parent.width - 32
        text: root.controller.sizeText
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font: CommonTextStyle.footnote.font
        color: Theme.onSurfaceVariant
    }
    Button {
        id: clearButton
        objectName: "clearNowButton"
        anchors.horizontalCenter: parent.horizontalCenter
        flat: true
        text: qsTrId("local-caches-clear-now")
        enabled: !root.controller.clearing
        focusPolicy: Qt.StrongFocus
        onClicked: root.controller.clearNow()
        onPressAndHold: root.controller.openLogConsole()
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
    }

    Menu {
        id: menu

        PopupMenuItem {
            objectName: "logConsoleItem"
            text: qsTrId("log-console-title")
            onTriggered: root.controller.openLogConsole()
        }
    }
}
