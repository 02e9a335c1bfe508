pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// The shared pieces of every screen: the text roles, status text, dividers,
// list rows and footers, the ring, the refresh title, chips, icons, menu
// entries, an alert and a toast.
Page {
    id: page

    required property var fixture
    readonly property var status: fixture.statuses_home_timeline.find(
        s => s.item.status.id === "Mn4bVc8XzAq")

    padding: 20
    background: Rectangle { color: Theme.background }

    RowLayout {
        anchors.fill: parent
        spacing: 28

        ColumnLayout {
            Layout.preferredWidth: 300
            Layout.alignment: Qt.AlignTop
            spacing: 2
            Repeater {
                model: ["title1", "title2", "title3", "headline", "body", "callout", "subheadline",
                        "footnote", "caption1", "caption2", "sectionCaptionStyle"]
                Text {
                    required property string modelData
                    text: modelData
                    font: CommonTextStyle[modelData].font
                    color: Theme.text
                }
            }
            SectionHairlineRow {
                Layout.fillWidth: true
                Layout.topMargin: 12
                text: "SECTION"
            }
            CommonListTile {
                Layout.fillWidth: true
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 12
                    text: "A list row"
                    font: CommonTextStyle.body.font
                    color: Theme.text
                }
            }
            CommonDivider { Layout.fillWidth: true }
            CommonListTile {
                Layout.fillWidth: true
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 12
                    text: "Another row"
                    font: CommonTextStyle.body.font
                    color: Theme.text
                }
            }
            CommonDivider { Layout.fillWidth: true }
            Flow {
                Layout.fillWidth: true
                Layout.topMargin: 12
                spacing: 6
                Repeater {
                    model: ["back", "close", "load-more", "repost", "reply", "location", "info", "success",
                            "warning", "error", "search", "more", "refresh", "check", "photo"]
                    AppIcon {
                        required property string modelData
                        name: modelData
                        color: Theme.onSurface
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 12

            StatusText {
                Layout.fillWidth: true
                spans: page.status.userInfoSpans.concat(page.status.relativeTimeSpans)
            }
            StatusText {
                Layout.fillWidth: true
                spans: page.status.contentSpans.concat(page.status.repostSpans)
            }
            StatusText {
                Layout.fillWidth: true
                message: "Plain <b>text</b> with https://fanfou.com/home in it"
            }
            RowLayout {
                spacing: 16
                Repeater {
                    model: [0.3, 0.5, 1, -1]
                    GradientRingIndicator {
                        required property real modelData
                        progress: modelData
                    }
                }
                RefreshOverlayTitle {
                    controller: RefreshOverlayController {
                        Component.onCompleted: pulled(40, true)
                    }
                    Text {
                        text: qsTrId("common-refresh")
                        font: CommonTextStyle.headline.font
                        color: Theme.text
                    }
                }
                SearchChipButton { label: "fanfou" }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 0
                Repeater {
                    model: [
                        { currentListCount: 20, isFooterLoading: true },
                        { currentListCount: 18, footerHasMoreItems: false },
                        { currentListCount: 20, footerHasMoreItems: true },
                        { currentListCount: 20, footerLoadErrorText: "The network is offline" }
                    ]
                    CommonListFooter {
                        required property var modelData
                        Layout.preferredWidth: 150
                        listState: modelData
                        expectedTotal: 20
                    }
                }
            }
            Column {
                Layout.preferredWidth: 240
                PopupMenuItem { width: 240; text: "Copy link" }
                PopupMenuDivider { width: 240 }
                PopupMenuSwitchItem { width: 240; text: "Sound"; checked: true }
            }
            RowLayout {
                spacing: 8
                AlertButton { text: "Normal"; type: AlertButtonType.Normal }
                AlertButton { text: "Primary"; type: AlertButtonType.Primary }
                AlertButton { text: "Delete"; type: AlertButtonType.Destructive }
            }
        }
    }
}
