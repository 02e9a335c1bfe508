pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// One tab of the filter page: its rules, oldest first, with a divider
// between rows and the count under them; the keywords tab starts with the
// keyword entry. Without rules it says so.
Flickable {
    id: root

    required property FilterPageController controller
    required property FilterRuleList rules
    required property string emptyText
    // Draws the status rules; its taps open nothing.
    property TimelineBuilder builder: null

    readonly property bool isKeywords: root.rules.kind === FilterRuleList.Keyword

    contentHeight: column.height
    boundsBehavior: Flickable.DragOverBounds
    clip: true
    ScrollIndicator.vertical: ScrollIndicator {}

    Column {
        id: column
        width: root.width

        Item {
            width: parent.width
            height: 8
        }
        ColumnLayout {
            width: parent.width
            visible: root.isKeywords
            spacing: 4

            FilterKeywordField {
                id: keywordField
                objectName: "filterKeywordField"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                onTextEdited: root.controller.clearKeywordRefusal()
                onSubmitted: {
                    if (root.controller.submitKeyword(keywordField.text))
                        keywordField.clear()
                }
            }
            Text {
                objectName: "filterKeywordRefusal"
                Layout.fillWidth: true
                Layout.leftMargin: 28
                Layout.rightMargin: 28
                visible: root.controller.keywordRefusal.length > 0
                text: root.controller.keywordRefusal
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: CommonTextStyle.footnote.font
                color: Theme.error
            }
            Item {
                Layout.preferredHeight: 8
            }
        }

        Repeater {
            model: root.rules.kind === FilterRuleList.Status ? root.rules : null

            delegate: FilterRuleRow {
                id: statusRow

                required property int index

                width: column.width
                controller: root.controller
                label: tile.item.status.user.screenName

                StatusTile {
                    id: tile
                    width: statusRow.width
                    item: root.rules.itemAt(statusRow.index)
                    builder: root.builder
                }
                CommonDivider {
                    y: tile.height
                    width: statusRow.width
                }
            }
        }
        Repeater {
            model: root.rules.kind === FilterRuleList.User ? root.rules : null

            delegate: FilterRuleRow {
                id: userRow

                required property userProfile profile
                readonly property string bio: userRow.profile.description ?? ""

                width: column.width
                controller: root.controller
                label: userRow.profile.screenName

                Item {
                    width: userRow.width
                    height: userContent.implicitHeight + 24 + 1

                    RowLayout {
                        id: userContent
                        x: 16
                        y: 12
                        width: parent.width - 32
                        spacing: 12

                        TimelineAvatar {
                            Layout.alignment: Qt.AlignTop
                            size: 22
                            url: userRow.profile.profileImageUrlLarge ?? ""
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignTop
                            spacing: 4
                            Text {
                                Layout.fillWidth: true
                                text: userRow.profile.screenName
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.family: CommonTextStyle.headline.font.family
                                font.pixelSize: 16
                                font.weight: Font.DemiBold
                                color: Theme.onSurface
                            }
                            Text {
                                Layout.fillWidth: true
                                text: root.controller.countsLine(userRow.profile)
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font: CommonTextStyle.footnote.font
                                color: Theme.tertiaryText
                            }
                            Text {
                                Layout.fillWidth: true
                                visible: userRow.bio.length > 0
                                text: userRow.bio
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                font: CommonTextStyle.subheadline.font
                                color: Theme.secondaryText
                            }
                        }
                    }
                    CommonDivider {
                        anchors.bottom: parent.bottom
                        width: parent.width
                    }
                }
            }
        }
        Repeater {
            model: root.isKeywords ? root.rules : null

            delegate: FilterRuleRow {
                id: keywordRow

                required property string pattern

                width: column.width
                controller: root.controller
                label: keywordRow.pattern

                Item {
                    width: keywordRow.width
                    height: 48

                    Text {
                        x: 16
                        width: parent.width - 32
                        anchors.verticalCenter: parent.verticalCenter
                        text: keywordRow.pattern
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: CommonTextStyle.body.font
                        color: Theme.onSurface
                    }
                    CommonDivider {
                        anchors.bottom: parent.bottom
                        width: parent.width
                    }
                }
            }
        }

        Text {
            objectName: "filterEmptyText"
            width: parent.width
            topPadding: 48
            visible: root.rules.count === 0
            horizontalAlignment: Text.AlignHCenter
            text: root.emptyText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: CommonTextStyle.headline.font
            color: Theme.secondaryText
        }
        Text {
            objectName: "filterCount"
            width: parent.width
            padding: 16
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("common-count-items", root.rules.count)
            textFormat: Text.PlainText
            font.family: CommonTextStyle.footnote.font.family
            font.pixelSize: CommonTextStyle.footnote.font.pixelSize
            font.italic: true
            color: Theme.tertiary
        }
        Item {
            width: parent.width
            height: 116
        }
    }
}
