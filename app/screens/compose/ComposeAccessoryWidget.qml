pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// The bar under the editor: photos, a GIF from a video, a mention, a
// hashtag, now playing (not offered) and the location, in a row that scrolls
// sideways and fades at an end with more beyond it. While a mention is being
// typed it shows the users it may name instead. The stitching tip shows
// above it until closed.
Column {
    id: root

    required property ComposeController controller

    signal pickPhotos
    signal pickVideo
    signal addMention
    signal addHashtag
    signal toggleLocation
    signal mentionChosen(int index)

    readonly property bool suggesting: (root.controller?.mentionNames.length ?? 0) > 0

    Row {
        visible: root.controller?.showsStitchTip ?? false
        leftPadding: 16
        rightPadding: 8
        spacing: 4
        width: root.width

        Text {
            width: root.width - 16 - 8 - 4 - tipClose.width
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("compose-stitch-tip")
            wrapMode: Text.Wrap
            font: CommonTextStyle.caption1.font
            color: Theme.onSurfaceVariant
        }
        ToolButton {
            id: tipClose
            icon.source: "image://icon/close?color=" + encodeURIComponent(Theme.onSurfaceVariant.toString())
            icon.width: 16
            icon.height: 16
            Accessible.name: qsTrId("compose-close-tip")
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("compose-close-tip")
            onClicked: root.controller.dismissStitchTip()
        }
    }

    Item {
        width: root.width
        height: 48

        Flickable {
            id: row
            objectName: "composeAccessoryRow"
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            contentWidth: Math.max(width, buttons.implicitWidth)
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            RowLayout {
                id: buttons
                visible: !root.suggesting
                width: row.contentWidth
                height: row.height
                spacing: 4

                AccessoryButton {
                    iconName: "photo"
                    tip: qsTrId("compose-photo-library")
                    onClicked: root.pickPhotos()
                }
                AccessoryButton {
                    iconName: "gif"
                    tip: qsTrId("compose-gif")
                    onClicked: root.pickVideo()
                }
                AccessoryButton {
                    iconName: "at"
                    tip: qsTrId("compose-add-mention")
                    onClicked: root.addMention()
                }
                AccessoryButton {
                    iconName: "hashtag"
                    tip: qsTrId("compose-add-hashtag")
                    onClicked: root.addHashtag()
                }
                AccessoryButton {
                    iconName: "music"
                    tip: qsTrId("compose-add-now-playing")
                    enabled: false
                }
                AccessoryButton {
                    objectName: "composeLocation"
                    iconName: "location"
                    tip: root.controller?.hasLocation ? root.controller.locationText : qsTrId("compose-add-location")
                    accent: root.controller?.hasLocation ?? false
                    enabled: !(root.controller?.locating ?? true)
                    onClicked: root.toggleLocation()
                }
            }

            Row {
                id: chips
                objectName: "composeMentionChips"
                visible: root.suggesting
                height: row.height
                spacing: 8

                Repeater {
                    model: root.controller?.mentionNames.length ?? 0
                    delegate: MentionChip {
                        required property int index
                        y: Math.round((chips.height - height) / 2)
                        name: root.controller?.mentionNames[index] ?? ""
                        avatarUrl: root.controller?.mentionAvatars[index] ?? ""
                        onClicked: root.mentionChosen(index)
                    }
                }
            }
            onContentWidthChanged: row.contentX = 0
        }

        EdgeFade {
            anchors.left: parent.left
            anchors.leftMargin: 8
            height: parent.height
            toRight: true
            visible: row.contentX > 0.5
        }
        EdgeFade {
            anchors.right: parent.right
            anchors.rightMargin: 8
            height: parent.height
            toRight: false
            visible: row.contentX + row.width < row.contentWidth - 0.5
        }
    }

    component AccessoryButton: ToolButton {
        required property string iconName
        required property string tip
        property bool accent: false

        Layout.fillWidth: true
        icon.source: "image://icon/" + iconName
        icon.color: accent ? Theme.primary : Theme.onSurfaceVariant
        Accessible.name: tip
        ToolTip.visible: hovered
        ToolTip.text: tip
    }

    component EdgeFade: Rectangle {
        property bool toRight: true

        width: 24
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: Theme.surface
            }
            GradientStop {
                position: 1
                color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0)
            }
        }
        rotation: toRight ? 0 : 180
    }
}
