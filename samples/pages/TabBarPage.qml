pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The tab bar over busy content: liquid, frosted and plain glass, on
// different tabs, with unread counts on the docked tabs, on a hidden tab
// (the overflow glyph) and on a floating alternative.
Item {
    id: page

    required property var fixture

    Rectangle {
        id: scenery
        anchors.fill: parent
        color: Theme.background

        Repeater {
            model: 14
            Rectangle {
                required property int index
                x: index * 70 - 40
                width: 34
                height: page.height
                rotation: 18
                color: [Theme.primary, Theme.tertiary, Theme.secondary, Theme.error][index % 4]
                opacity: 0.75
            }
        }
    }

    SampleCounters {
        id: someUnread
        mentions: 3
        directMessages: 2
    }
    SampleCounters {
        id: requestsOnly
        friendRequests: 1
    }
    SampleCounters {
        id: many
        mentions: 120
        directMessages: 8
        friendRequests: 4
    }

    Column {
        anchors.fill: parent

        Repeater {
            model: [
                { name: "liquid · home", liquid: true, frosted: false, branch: Branch.Home, counters: someUnread },
                { name: "liquid · messages", liquid: true, frosted: false, branch: Branch.PrivateMessages, counters: requestsOnly },
                { name: "frosted · mentions", liquid: true, frosted: true, branch: Branch.Mentions, counters: many },
                { name: "frosted · my space", liquid: true, frosted: true, branch: Branch.Account, counters: many },
                { name: "plain · search", liquid: false, frosted: false, branch: Branch.Search, counters: someUnread },
                { name: "plain · home, nothing unread", liquid: false, frosted: false, branch: Branch.Home, counters: null }
            ]

            Item {
                id: variant
                required property var modelData
                width: page.width
                height: bar.height

                FrostedTabBar {
                    id: bar
                    width: parent.width
                    backdrop: scenery
                    liquidGlass: variant.modelData.liquid
                    frostedGlass: variant.modelData.frosted
                    currentIndex: variant.modelData.branch
                    notification: variant.modelData.counters ? variant.modelData.counters.notification : undefined
                }
                Text {
                    x: 12
                    y: bar.height - 30 - 40
                    width: 140
                    wrapMode: Text.Wrap
                    text: variant.modelData.name
                    textFormat: Text.PlainText
                    font: CommonTextStyle.footnote.font
                    color: Theme.text
                }
            }
        }
    }
}
