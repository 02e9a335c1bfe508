pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// One draft: the kind in a circle, the kind and state on the first line, the
// text (or "(no text)") and the photo. A tap or Enter reopens it; a swipe
// from end to start, Delete in its menu or the Delete key asks to delete it.
// A draft being posted takes none of them.
DismissibleRow {
    id: root

    required property string uuid
    required property int kind
    required property string kindLabel
    required property string stateLabel
    required property string text
    required property bool hasThumbnail
    required property string photoUrl
    required property bool locked
    // Decides where a released swipe goes.
    property DraftListModel drafts: null

    signal tapped

    swipeEnabled: !root.locked
    onReleased: fraction => {
        if (root.drafts && root.drafts.releaseAt(fraction) === SwipeRelease.Commit)
            root.commit()
        else
            root.settle()
    }

    activeFocusOnTab: !root.locked
    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()
    Keys.onDeletePressed: if (!root.locked) root.deleteRequested()

    Accessible.role: Accessible.ListItem
    Accessible.name: root.kindLabel + ", " + root.stateLabel

    CommonListTile {
        id: tile

        width: root.width
        implicitHeight: Math.max(76, body.implicitHeight + 24)
        enabled: !root.locked
        opacity: root.locked ? 0.6 : 1

        Rectangle {
            anchors.fill: parent
            color: Theme.surface
            z: -1
        }
        RowLayout {
            id: body
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.topMargin: 12
            anchors.bottomMargin: 12
            spacing: 12

            Rectangle {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 44
                implicitHeight: 44
                radius: 22
                color: Theme.secondaryContainer

                AppIcon {
                    anchors.centerIn: parent
                    size: 20
                    name: root.kind === DraftKind.Reply ? "reply" : root.kind === DraftKind.Repost ? "repost" : "compose"
                    color: Theme.onSecondaryContainer
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 4

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    Text {
                        Layout.fillWidth: true
                        text: root.kindLabel
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: CommonTextStyle.headline.font
                        color: Theme.onSurface
                    }
                    Text {
                        objectName: "draftState"
                        text: root.stateLabel
                        textFormat: Text.PlainText
                        font: CommonTextStyle.footnote.font
                        color: Theme.secondaryText
                    }
                }
                Text {
                    Layout.fillWidth: true
                    text: root.text.length > 0 ? root.text : qsTrId("drafts-no-text")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 6
                    elide: Text.ElideRight
                    font.family: (root.text.length > 0 ? CommonTextStyle.body : CommonTextStyle.footnote).font.family
                    font.pixelSize: (root.text.length > 0 ? CommonTextStyle.body : CommonTextStyle.footnote).font.pixelSize
                    font.italic: root.text.length === 0
                    lineHeight: root.text.length > 0 ? CommonTextStyle.contentLineHeight : 1
                    color: root.text.length > 0 ? Theme.onSurface : Theme.secondaryText
                }
                DraftThumbnail {
                    visible: root.hasThumbnail
                    url: root.photoUrl
                }
            }
        }

        onClicked: root.tapped()
        onPressAndHold: menu.popup()

        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: menu.popup()
        }
    }

    Rectangle {
        width: root.width
        height: tile.height
        visible: root.activeFocus
        color: "transparent"
        border.width: 2
        border.color: Theme.primary
    }

    Menu {
        id: menu
        MenuItem {
            text: qsTrId("common-delete")
            onTriggered: root.deleteRequested()
        }
    }
}
