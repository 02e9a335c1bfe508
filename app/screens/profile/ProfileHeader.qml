pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// The top of a profile: avatar, name (a long press copies the user's card),
// the meta line that cycles on a tap, location and link, the action row,
// the three counters and the bio with "(more…)" when it is cut off.
ColumnLayout {
    id: root

    required property ProfilePageController controller
    required property userProfile profile
    required property color accent
    // Its link handler opens the links of the bio and the link line.
    required property TimelineBuilder builder

    readonly property bool hasProfile: controller.hasProfile
    readonly property string locationText: profile.location ? profile.location : ""
    readonly property string urlText: profile.url ? profile.url : ""
    readonly property string bioText: profile.description ? profile.description : ""
    readonly property int bioLines: 4

    spacing: 10

    TimelineAvatar {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        size: 88
        url: root.profile.profileImageUrlLarge ? root.profile.profileImageUrlLarge : ""

        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: Qt.alpha(root.accent, 0.8)
        }
    }

    Text {
        Layout.fillWidth: true
        Layout.preferredHeight: 52
        text: root.profile.screenName
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font: CommonTextStyle.title2.font
        color: Theme.onSurface
        TapHandler {
            onLongPressed: root.controller.copyUserInfo()
        }
    }

    Text {
        objectName: "metaLine"
        Layout.fillWidth: true
        text: root.controller.metaLine
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font: CommonTextStyle.footnote.font
        color: Theme.secondaryText
        TapHandler {
            onTapped: root.controller.nextMetaLine()
        }
    }

    // The pin is one of our icons: an emoji needs a colour-emoji font that
    // many desktops lack.
    Row {
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: parent.width
        visible: root.locationText.length > 0
        spacing: 2

        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "location"
            size: 14
            color: Theme.secondaryText
        }
        Text {
            width: Math.min(implicitWidth, root.width - 16)
            text: root.locationText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: CommonTextStyle.footnote.font
            color: Theme.secondaryText
        }
    }

    // Only http and https addresses become links; anything else stays text.
    StatusText {
        Layout.fillWidth: true
        visible: root.urlText.length > 0
        message: root.urlText
        handler: root.builder.linkHandler
        horizontalAlignment: TextEdit.AlignHCenter
        font: CommonTextStyle.footnote.font
        color: Theme.secondaryText
    }

    Row {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 4
        spacing: 12
        visible: root.hasProfile

        ProfileCircleButton {
            anchors.verticalCenter: parent.verticalCenter
            iconName: "more"
            tooltip: root.controller.isSelf ? qsTrId("profile-more-options") : qsTrId("profile-more")
            badge: root.controller.isSelf ? root.controller.followRequestCount : 0
            onClicked: root.controller.isSelf ? ownMenu.popup(this, 0, height) : userMenu.popup(this, 0, height)
        }
        // The settings pill of one's own profile.
        AbstractButton {
            id: settingsPill
            anchors.verticalCenter: parent.verticalCenter
            visible: root.controller.isSelf
            implicitWidth: settingsRow.implicitWidth + 32
            implicitHeight: 40
            focusPolicy: Qt.StrongFocus
            Accessible.name: qsTrId("common-settings")
            background: Rectangle {
                radius: 999
                color: Qt.alpha(root.accent, settingsPill.down ? 0.45 : 0.3)
                border.width: settingsPill.visualFocus ? 2 : 0
                border.color: Theme.primary
            }
            contentItem: Item {
                Row {
                    id: settingsRow
                    anchors.centerIn: parent
                    spacing: 6
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "settings"
                        size: 16
                        color: Theme.onSurface
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("common-settings")
                        textFormat: Text.PlainText
                        font: CommonTextStyle.callout.font
                        color: Theme.onSurface
                    }
                }
            }
            onClicked: root.controller.openSettings()
        }
        FriendshipButton {
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.controller.isSelf
            controller: root.controller
            accent: root.accent
        }
        ProfileCircleButton {
            anchors.verticalCenter: parent.verticalCenter
            iconName: root.controller.isSelf ? "edit" : "reply"
            tooltip: root.controller.isSelf ? qsTrId("profile-edit") : qsTrId("common-reply")
            onClicked: root.controller.isSelf ? root.controller.showEditProfile()
                       : root.controller.open(ProfilePageController.Mention)
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 4
        visible: root.hasProfile
        spacing: 0

        ProfileCounter {
            Layout.fillWidth: true
            count: root.controller.followingCount
            label: qsTrId("common-following")
            onClicked: root.controller.open(ProfilePageController.Following)
        }
        ProfileCounter {
            Layout.fillWidth: true
            count: root.controller.followersCount
            label: qsTrId("common-followers")
            onClicked: root.controller.open(ProfilePageController.Followers)
        }
        ProfileCounter {
            Layout.fillWidth: true
            count: root.controller.favoritesCount
            label: qsTrId("common-favorites")
            onClicked: root.controller.open(ProfilePageController.Favorites)
        }
    }

    StatusText {
        id: bio
        objectName: "bio"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(implicitHeight, root.bioLines * fontMetrics.lineSpacing + 2)
        visible: root.bioText.length > 0
        clip: true
        message: root.bioText
        handler: root.builder.linkHandler
        horizontalAlignment: TextEdit.AlignHCenter
        FontMetrics {
            id: fontMetrics
            font: bio.font
        }
    }
    Text {
        Layout.alignment: Qt.AlignHCenter
        visible: bio.visible && bio.implicitHeight > bio.height + 1
        text: qsTrId("profile-more-bio")
        textFormat: Text.PlainText
        font: CommonTextStyle.footnote.font
        color: Theme.link
        TapHandler {
            onTapped: root.controller.showCompleteBio()
        }
    }

    ProfileUserMenu {
        id: userMenu
        controller: root.controller
    }
    ProfileOwnMenu {
        id: ownMenu
        controller: root.controller
    }
}
