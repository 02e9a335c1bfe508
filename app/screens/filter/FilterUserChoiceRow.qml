pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// One user the filter sheet offers: the name and link, the avatar once the
// profile is known (a ring while it loads, a retry when it failed), and the
// switch, which works once the profile is known and never for a link off
// the web host.
ItemDelegate {
    id: root

    required property string linkText
    required property string href
    required property string avatarUrl
    required property bool known
    required property bool usable
    required property bool failed
    required property bool chosen
    required property FilterUserChoices users

    signal retryRequested

    readonly property bool switchable: root.known && root.usable

    implicitHeight: content.implicitHeight + 16
    leftPadding: 16
    rightPadding: 16
    enabled: root.usable
    Accessible.name: root.linkText
    onClicked: if (root.switchable) root.users.choose(root.href, !root.chosen)

    contentItem: RowLayout {
        id: content
        spacing: 12

        Item {
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36

            TimelineAvatar {
                anchors.centerIn: parent
                visible: root.known
                size: 22
                url: root.avatarUrl
            }
            GradientRingIndicator {
                anchors.centerIn: parent
                visible: root.usable && !root.known && !root.failed
                size: 36
            }
            ToolButton {
                objectName: "filterProfileRetry"
                anchors.centerIn: parent
                visible: root.failed
                icon.source: "image://icon/refresh?color=" + encodeURIComponent(Theme.primary.toString())
                Accessible.name: qsTrId("common-retry")
                ToolTip.visible: hovered || visualFocus
                ToolTip.text: qsTrId("filter-profile-failed")
                onClicked: root.retryRequested()
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: root.linkText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: CommonTextStyle.body.font
                color: Theme.onSurface
            }
            Text {
                Layout.fillWidth: true
                text: root.failed ? qsTrId("filter-profile-failed") : root.href
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font: CommonTextStyle.footnote.font
                color: root.failed ? Theme.error : Theme.secondaryText
            }
        }
        Switch {
            objectName: "filterUserSwitch"
            enabled: root.switchable
            checked: root.chosen
            Accessible.name: root.linkText
            onToggled: root.users.choose(root.href, checked)
        }
    }
}
