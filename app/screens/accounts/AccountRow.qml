pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// One account of the list: avatar with its badge, name and id, the check
// mark of the selected one. With management allowed it can be swiped away
// either way or deleted from its menu; both ask first.
Item {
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
    // The user swiped the row away or chose Delete; the row waits at the
    // side until settle() or collapse().
    signal deleteRequested

    // Back into place: the deletion was cancelled.
    function settle() {
        slide.stop()
        slide.to = 0
        slide.start()
    }
    // Gone for good: the row closes over 300 ms.
    function collapse() {
        collapsing = true
    }
    // The deletion failed: the account is still there.
    function restore() {
        collapsing = false
        settle()
    }

    property bool collapsing: false

    implicitHeight: collapsing ? 0 : tile.implicitHeight
    clip: true
    Behavior on implicitHeight {
        NumberAnimation {
            duration: 300
            easing.type: Easing.OutCubic
        }
    }

    Accessible.role: Accessible.ListItem
    Accessible.name: root.masked ? "" : root.screenName

    Rectangle {
        anchors.fill: parent
        visible: tile.x !== 0
        color: Theme.error

        Text {
            anchors.verticalCenter: parent.verticalCenter
            x: tile.x > 0 ? 20 : parent.width - width - 20
            text: qsTrId("common-delete")
            textFormat: Text.PlainText
            font: CommonTextStyle.headline.font
            color: Theme.onError
        }
    }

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

    DragHandler {
        id: drag
        target: null
        enabled: root.allowAccountManagement && !root.collapsing
        yAxis.enabled: false
        onTranslationChanged: if (active) tile.x = translation.x
        onActiveChanged: {
            if (active)
                return
            const fraction = root.width > 0 ? Math.abs(tile.x) / root.width : 0
            if (root.controller && root.controller.releaseAt(fraction) === SwipeRelease.Commit) {
                slide.stop()
                slide.to = tile.x > 0 ? root.width : -root.width
                slide.start()
                root.deleteRequested()
            } else {
                root.settle()
            }
        }
    }

    NumberAnimation {
        id: slide
        target: tile
        property: "x"
        duration: 200
        easing.type: Easing.OutCubic
    }

    Menu {
        id: menu
        MenuItem {
            text: qsTrId("common-delete")
            onTriggered: root.deleteRequested()
        }
    }
}
