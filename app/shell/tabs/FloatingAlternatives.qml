pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The other tabs of the current slot, floating in a column above it on glass
// capsules, each naming its tab under a resting pointer; they rise and grow
// in on a spring and sink away the same way.
Item {
    id: root

    required property FrostedTabBarState bar
    property Item backdrop: null
    property bool liquid: false
    property bool frosted: true

    readonly property real cellWidth: (width - 8) / Math.max(1, bar.tabSlots.length)

    SpringAnimator {
        id: shown
        target: root.bar.floatingShown ? 1 : 0
        duration: 400
        bounce: 0.15
        // A bar made on a slot with alternatives shows them at once.
        Component.onCompleted: jumpTo(target)
    }

    visible: shown.value >= 0.01
    enabled: shown.value >= 0.5

    Column {
        x: 4 + root.bar.floatingSlot * root.cellWidth + (root.cellWidth - 44) / 2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        spacing: 6

        Repeater {
            model: root.bar.floatingAlternatives

            Item {
                id: alternative

                required property var modelData
                required property int index
                readonly property int count: root.bar.floatingCounts[index] ?? 0
                readonly property real grown: Math.min(1, Math.max(0.01, shown.value))

                width: 44
                height: 44
                transform: [
                    Scale {
                        origin.x: 22
                        origin.y: 22
                        xScale: alternative.grown
                        yScale: alternative.grown
                    },
                    Translate {
                        y: (1 - shown.value) * 40
                    }
                ]

                RoundedGlow {
                    anchors.fill: parent
                    glowRadius: 6
                    cornerRadius: height / 2 + glowRadius
                    color: "white"
                    opacity: 0.24
                }
                LiquidGlassLayer {
                    anchors.fill: parent
                    radius: 99
                    backdrop: root.backdrop
                    liquid: root.liquid
                    frosted: root.frosted
                }
                AppIcon {
                    anchors.centerIn: parent
                    name: alternative.modelData.outlineIcon
                    size: 26
                    color: alternative.count > 0 ? Theme.primary : Theme.onSurfaceVariant
                    opacity: alternative.count > 0 ? 1 : 0.6
                }
                TabBadge {
                    count: alternative.count
                    x: parent.width - width / 2 - 4
                    y: -4
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.bar.selectBranch(alternative.modelData.branch)
                }
                HoverHandler {
                    id: hover
                }
                ToolTip.visible: hover.hovered && alternative.enabled
                ToolTip.text: qsTrId(alternative.modelData.labelId)
                ToolTip.delay: 500
            }
        }
    }
}
