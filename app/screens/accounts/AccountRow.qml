pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// One account of the list: avatar with its badge, name and id, the check
// mark of the selected one. With management allowed it can be swiped away
// either way or deleted from its menu; both ask first.
DismissibleRow {
    id: root

    required property string uniqueId
    required property string screenName
    required property string userId
    required property string avatarUrl
    required property bool selected
    property bool badge: false
    property bool masked: false
    property bool allowAccountManagement: false
    // Decides where a released swipe goes.
    property AccountListController controller: null

    signal tapped

    swipeEnabled: root.allowAccountManagement
    onReleased: fraction => {
        if (root.controller && root.controller.releaseAt(Math.abs(fraction)) === SwipeRelease.Commit)
            root.commit()
        else
            root.settle()
    }

    Accessible.role: Accessible.ListItem
    Accessible.name: root.masked ? "" : root.screenName

    CommonListTile {
        id: tile

        width: root.width
        implicitHeight: 64

        Rectangle {
            anchors.fill: parent
            color: Theme.surface
            z: -1
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 12

            AccountAvatarImage {
                url: root.avatarUrl
                size: 40
                masked: root.masked
                badge: root.badge
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Text {
                    Layout.fillWidth: true
                    text: root.masked ? "••••••••" : root.screenName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: CommonTextStyle.headline.font
                    color: Theme.onSurface
                }
                Text {
                    Layout.fillWidth: true
                    visible: !root.masked
                    text: root.userId
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: CommonTextStyle.footnote.font
                    color: Theme.secondaryText
                }
            }
            AppIcon {
                visible: root.selected
                name: "check"
                color: Theme.primary
            }
        }

        onClicked: root.tapped()
        onPressAndHold: if (root.allowAccountManagement) menu.popup()

        TapHandler {
            acceptedButtons: Qt.RightButton
            enabled: root.allowAccountManagement
            onTapped: menu.popup()
        }
    }

    Menu {
        id: menu
        MenuItem {
            text: qsTrId("common-delete")
            onTriggered: root.deleteRequested()
        }
    }
}
