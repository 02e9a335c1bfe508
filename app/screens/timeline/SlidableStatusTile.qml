pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// A status tile with its three actions: shown while a mouse is over the row,
// and, outside the multi-panel layout, swiped in from the trailing edge. A
// swipe past three quarters of the row toggles the favourite and springs back.
Item {
    id: root

    required property var item
    required property TimelineBuilder builder
    property string selfUserId
    property bool favorited: false
    // The multi-panel layout offers the actions on hover only, not by swipe.
    property bool swipes: true
    // Set by the page: only one row of a page stays open.
    property bool closed: false

    signal opened
    signal actionTriggered(int kind, var item)

    implicitHeight: tile.implicitHeight
    // Clipped and backed only while slid: a row at rest draws nothing of its
    // own under the page's background and batches with its neighbours.
    clip: tile.x !== 0

    readonly property real slideFraction: width > 0 ? Math.max(0, -tile.x / width) : 0

    onClosedChanged: if (closed) settle.close()

    StatusRowActions {
        id: actions
        item: root.item
        selfUserId: root.selfUserId
    }

    Row {
        id: pane
        anchors.right: parent.right
        height: parent.height
        visible: tile.x < 0

        Repeater {
            model: actions.kinds

            delegate: SlidableStatusAction {
                required property int modelData
                required property int index

                width: -tile.x / 3
                height: pane.height
                rules: actions
                kind: modelData
                position: index
                favorited: root.favorited
                slideFraction: root.slideFraction
                onTriggered: {
                    settle.close();
                    root.actionTriggered(kind, root.item);
                }
            }
        }
    }

    StatusTile {
        id: tile
        width: root.width
        item: root.item
        builder: root.builder

        Rectangle {
            anchors.fill: parent
            z: -1
            visible: tile.x !== 0
            color: Theme.background
        }

        // The bevel along the tile's edge while the pane is open.
        Rectangle {
            anchors.left: parent.right
            width: 1
            height: parent.height
            visible: tile.x < 0
            color: Theme.separator
        }

        // A folded corner on a favourite while its pane is open.
        Item {
            anchors.top: parent.top
            anchors.right: parent.right
            width: 14
            height: 14
            clip: true
            visible: tile.x < 0 && root.favorited

            Rectangle {
                x: 7
                y: -10
                width: 20
                height: 20
                rotation: 45
                color: Theme.favorite
            }
        }
    }

    DragHandler {
        id: swipe
        enabled: root.swipes
        target: null
        xAxis.enabled: true
        yAxis.enabled: false
        property real startX: 0
        onActiveChanged: {
            if (active) {
                settle.stop();
                startX = tile.x;
                root.opened();
                return;
            }
            const release = actions.releaseAt(root.slideFraction);
            if (release === SwipeRelease.Commit)
                root.actionTriggered(StatusRowActions.Favorite, root.item);
            if (release === SwipeRelease.Open)
                settle.open();
            else
                settle.close();
        }
        onTranslationChanged: {
            if (active)
                tile.x = Math.min(0, Math.max(-root.width, startX + translation.x));
        }
    }

    NumberAnimation {
        id: settle
        target: tile
        property: "x"
        duration: 300
        easing.type: Easing.OutCubic

        function open() {
            stop();
            to = -root.width * actions.paneExtent();
            start();
        }
        function close() {
            stop();
            to = 0;
            start();
        }
    }

    // Touch does not hover: this shows for a mouse (or a pen) only.
    HoverHandler {
        id: hover
    }

    Row {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 6
        anchors.rightMargin: 12
        spacing: 4
        visible: hover.hovered && tile.x === 0

        Repeater {
            model: actions.kinds

            delegate: Rectangle {
                id: hoverButton
                required property int modelData

                width: 32
                height: 32
                radius: 16
                color: buttonHover.hovered ? Theme.surfaceContainerHighest : Theme.surfaceContainerHigh
                Accessible.role: Accessible.Button
                Accessible.name: actions.accessibleNameOf(modelData, root.favorited)

                AppIcon {
                    anchors.centerIn: parent
                    width: 18
                    height: 18
                    name: actions.iconOf(hoverButton.modelData, root.favorited)
                    color: hoverButton.modelData === StatusRowActions.Favorite && root.favorited
                        ? Theme.favorite : Theme.secondaryText
                }
                ToolTip.visible: buttonHover.hovered
                ToolTip.delay: 500
                ToolTip.text: actions.accessibleNameOf(hoverButton.modelData, root.favorited)

                HoverHandler {
                    id: buttonHover
                }
                // The action alone, not also the status under the button.
                TapHandler {
                    gesturePolicy: TapHandler.ReleaseWithinBounds
                    onTapped: root.actionTriggered(hoverButton.modelData, root.item)
                }
            }
        }
    }
}
