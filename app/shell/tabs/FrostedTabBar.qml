pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The floating bottom bar of the phone layout: a glass capsule of the
// router's tab slots with a thumb on the current slot that can be dragged
// to another, the alternatives of the current slot floating above it and
// the selected account's unread counts as badges. Every choice goes to the
// router; the bar follows its current branch.
Item {
    id: root

    property MainRouter router: null
    // The router's current branch.
    property int currentIndex: router ? router.currentBranch : Branch.Home
    // The selected account's unread counters (a Notification).
    property var notification
    // What the glass lies over: the pages under the bar, drawn before it.
    property Item backdrop: null
    property bool liquidGlass: Preferences.liquidGlass
    property bool frostedGlass: Preferences.frostedGlass
    readonly property FrostedTabBarState barState: tabBarState

    // The frosted blur stands in for refraction when liquid glass is off,
    // or on with frosted glass asked for.
    readonly property bool simplified: !liquidGlass || frostedGlass
    readonly property real floatingHeight: root.barState.maxAlternatives * 52
    readonly property int slotCount: root.barState.tabSlots.length

    // The page of the location in a sheet over the pages, from the bar's window.
    function showInSheet(location) {
        if (root.router)
            sheet.createObject(Overlay.overlay, {"router": root.router, "location": location})
    }

    implicitWidth: 400
    implicitHeight: floatingHeight + capsule.height + 30
    height: implicitHeight

    FrostedTabBarState {
        id: tabBarState
        currentIndex: root.currentIndex
        onTapped: branch => root.router && root.router.tabTapped(branch)
        onReselected: branch => root.router && root.router.tabReselected(branch)
        onActionTapped: slot => root.router && root.router.push(tabBarState.tabSlots[slot].actionLocation)
        onActionLongPressed: slot => root.showInSheet(tabBarState.tabSlots[slot].longPressLocation)
    }
    Binding {
        target: tabBarState
        property: "notification"
        value: root.notification
        when: root.notification !== undefined && root.notification !== null
    }
    Component {
        id: sheet
        BottomSheet {}
    }
    TabBarPointer {
        id: pointer
        bar: root.barState
    }

    FloatingAlternatives {
        objectName: "floatingAlternatives"
        x: capsule.x
        width: capsule.width
        height: root.floatingHeight
        bar: root.barState
        backdrop: root.backdrop
        liquid: !root.simplified
        frosted: root.simplified
    }

    Item {
        id: capsule

        readonly property TabIndicatorState indicator: root.barState.indicator
        readonly property real cellWidth: row.width / Math.max(1, root.slotCount)

        width: Math.min(root.width - 2 * (20 + 16), 640)
        height: 56
        x: (root.width - width) / 2
        y: root.floatingHeight
        transform: Scale {
            origin.x: capsule.width / 2
            origin.y: capsule.height / 2
            xScale: 1 + 0.05 * lift.value
            yScale: 1 + 0.05 * lift.value
        }

        // Where the thumb is drawn, as an alignment like the indicator's x.
        SpringAnimator {
            id: thumbX
            target: capsule.indicator.x
            duration: capsule.indicator.isDragging ? 150 : 500
            bounce: capsule.indicator.isDragging ? 0.14 : 0.3
            Component.onCompleted: jumpTo(capsule.indicator.x)
            onValueChanged: capsule.indicator.shownX = value
        }
        SpringAnimator {
            id: lift
            target: capsule.indicator.pressed ? 1 : 0
            duration: 300
            bounce: 0.15
        }
        SpringAnimator {
            id: grow
            target: capsule.indicator.pressed ? 1 : 0
            duration: 600
            bounce: 0.3
        }

        RoundedGlow {
            anchors.fill: parent
            visible: GraphicsInfo.api !== GraphicsInfo.Software
            glowRadius: 15
            cornerRadius: height / 2 + glowRadius
            color: Theme.shadow
            opacity: 0.15
        }
        LiquidGlassLayer {
            anchors.fill: parent
            radius: 99
            backdrop: root.backdrop
            liquid: !root.simplified
            frosted: root.simplified
        }

        TabThumb {
            id: plainThumb
            cellWidth: capsule.cellWidth
            rowWidth: row.width
            alignment: thumbX.value
            growth: 14 * grow.value
            jelly: capsule.indicator.jelly(Qt.point(thumbX.velocity, 0))
            x: row.x
            y: row.y
            height: row.height
            visible: lift.value < 1
            opacity: lift.value > 0.2 ? 0 : 1
            Behavior on opacity {
                NumberAnimation { duration: 120 }
            }
        }

        Item {
            id: row
            x: 4
            y: 2
            width: parent.width - 8
            height: parent.height - 4

            Repeater {
                model: root.slotCount

                TabBarCell {
                    required property int index
                    readonly property var tabSlot: root.barState.tabSlots[index]
                    readonly property var docked: root.barState.dockedTabs[index]

                    x: index * capsule.cellWidth
                    width: capsule.cellWidth
                    height: row.height
                    isAction: tabSlot.isAction
                    actionIcon: tabSlot.actionIcon
                    icon: docked.outlineIcon
                    activeIcon: docked.filledIcon
                    current: index === root.barState.currentSlot
                    hasAlternatives: tabSlot.tabs.length > 1
                    alternativesUnread: root.barState.unreadAlternatives[index] ?? false
                    pill: root.simplified
                    label: qsTrId(tabSlot.isAction ? tabSlot.actionLabelId : docked.labelId)
                }
            }
        }

        TabThumb {
            cellWidth: capsule.cellWidth
            rowWidth: row.width
            alignment: thumbX.value
            growth: 14 * grow.value
            jelly: plainThumb.jelly
            x: row.x
            y: row.y
            height: row.height
            lens: true
            lensBackdrop: row
            liquid: !root.simplified
            visible: lift.value > 0.01
            opacity: Math.min(1, lift.value)
        }

        // The badges, over the glass and never taking a touch.
        Repeater {
            model: root.slotCount

            TabBadge {
                required property int index
                count: root.barState.dockedCounts[index] ?? 0
                x: row.x + (index + 0.5) * capsule.cellWidth + 22 - width / 2 - 4
                y: row.y + row.height / 2 - 22 - 4
            }
        }

        MouseArea {
            anchors.fill: parent
            preventStealing: true
            onPressed: mouse => pointer.press(mouse.x - row.x, row.width)
            onPositionChanged: mouse => pointer.move(mouse.x - row.x, row.width)
            onReleased: pointer.release()
            onPressAndHold: pointer.hold()
            onCanceled: pointer.cancel()
        }
    }
}
