pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo

// Glass over busy content: app bars and capsules with liquid glass, with
// frosted glass and plain, a badge kept out of the glass, and the glass edge
// on its own. Shaders run under xvfb-run;
// on the offscreen platform the glass falls back to translucent fills.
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
                y: 0
                width: 34
                height: page.height
                rotation: 18
                color: [Theme.primary, Theme.tertiary, Theme.secondary, Theme.error][index % 4]
                opacity: 0.75
            }
        }
        Text {
            x: 30
            y: 90
            width: page.width - 60
            wrapMode: Text.Wrap
            text: "Glass bends and blurs what lies behind it. ".repeat(8)
            font: CommonTextStyle.title2.font
            color: Theme.text
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 24

        Repeater {
            model: [
                { name: "liquid glass", glass: true, frosted: false },
                { name: "frosted glass", glass: true, frosted: true },
                { name: "plain", glass: false, frosted: false }
            ]
            ColumnLayout {
                id: variant
                required property var modelData
                Layout.fillWidth: true
                spacing: 10

                CommonAppBar {
                    Layout.fillWidth: true
                    title: "Home · " + variant.modelData.name
                    backdrop: scenery
                    glass: variant.modelData.glass
                    frosted: variant.modelData.frosted
                    AppIcon { name: "search"; color: Theme.onSurface }
                    AppIcon { name: "more"; color: Theme.onSurface }
                }
                RowLayout {
                    Layout.leftMargin: 24
                    spacing: 16
                    LiquidGlassLayer {
                        Layout.preferredWidth: 160
                        Layout.preferredHeight: 56
                        backdrop: scenery
                        liquid: variant.modelData.glass && !variant.modelData.frosted
                        frosted: variant.modelData.frosted
                        Text {
                            anchors.centerIn: parent
                            text: "Capsule"
                            font: CommonTextStyle.headline.font
                            color: Theme.onSurface
                        }
                    }
                    LiquidGlassLayer {
                        width: 48
                        height: 48
                        backdrop: scenery
                        liquid: variant.modelData.glass && !variant.modelData.frosted
                        frosted: variant.modelData.frosted
                        AppIcon {
                            anchors.centerIn: parent
                            name: "refresh"
                            color: Theme.onSurface
                        }
                        ExcludeLiquidGlass {
                            x: parent.width - 14
                            y: -4
                            Rectangle {
                                width: 18
                                height: 18
                                radius: 9
                                color: Theme.error
                                Text {
                                    anchors.centerIn: parent
                                    text: "3"
                                    font: CommonTextStyle.caption2.font
                                    color: Theme.onError
                                }
                            }
                        }
                    }
                    AppleLiquidGlassEdge {
                        Layout.preferredWidth: 120
                        Layout.preferredHeight: 48
                        radius: 24
                        Rectangle {
                            anchors.fill: parent
                            radius: 24
                            color: Theme.surfaceContainerHigh
                            Text {
                                anchors.centerIn: parent
                                text: "Edge"
                                font: CommonTextStyle.headline.font
                                color: Theme.onSurface
                            }
                        }
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
